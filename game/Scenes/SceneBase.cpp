/*
 * Wraps the framework's scene with logging, fonts and the shared services. Derived scenes await
 * this Init before they open their first menu.
 */
#include "game/Scenes/SceneBase.h"

#include "game/Scenes/Initializer.h"
#include "game/Services/FontManager.h"

namespace Orlep {

SceneBase::SceneBase(const SceneContext& context, std::string name)
    : Corvane::SceneBase(context.loop, context.menuStateMachine, context.audioPlayer),
      m_Context(context),
      m_Name(std::move(name)) {}

SceneBase::~SceneBase() {
    // The context is held by reference, so it must outlive the scene.
    m_Context.fontManager.FontDispose();
}

void SceneBase::Construct() {
    m_Context.logger.Log(m_Name + ".Construct");
    Corvane::SceneBase::Construct();
}

Task<> SceneBase::Init() {
    co_await Corvane::SceneBase::Init();
    co_await m_Context.fontManager.InitFont();
    co_await m_Context.initializer.Init();
}

} // namespace Orlep
