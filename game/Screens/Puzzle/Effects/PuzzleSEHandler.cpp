/*
 * Forwards the animator's "PlaySE" events to the audio controller, with the event's text as the
 * name of the sound; events of other names are ignored.
 */
#include "game/Screens/Puzzle/Effects/PuzzleSEHandler.h"

#include "engine/Scene/Animator.h"
#include "game/Screens/Puzzle/PuzzleAudioController.h"

namespace Orlep::Puzzle {

PuzzleSEHandler::PuzzleSEHandler(Node& node, PuzzleAudioController& audio) : Component(node), m_Audio(audio) {
    Listen(Bind<Animator>().onEvent(), [this](const AnimationEvent& event) {
        if (event.name == "PlaySE") PlaySE(event.text);
    });
}

void PuzzleSEHandler::PlaySE(const std::string& name) {
    m_Audio.PlaySE(name);
}

} // namespace Orlep::Puzzle
