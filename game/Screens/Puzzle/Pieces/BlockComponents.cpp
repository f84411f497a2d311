/*
 * Draws obstacles made of a body and parts, and the treasures that span several cells. Setting up
 * a block omits the parts that it already lacks, and each refresh erases those lost since, with
 * sound, scraps and animation. The subclasses choose pictures by colour, and may decide
 * differently which parts remain.
 */
#include "game/Screens/Puzzle/Pieces/BlockComponents.h"

#include "engine/Scene/Animator.h"
#include "engine/Scene/Emitter.h"
#include "framework/UI/AnimationUtility.h"
#include "game/Puzzle/Board/Describe.h"
#include "game/Puzzle/Pieces/BlockPieces.h"
#include "game/Puzzle/Stage/GimmickLimits.h"
#include "game/Screens/Puzzle/Board/BoardGeometry.h"
#include "game/Screens/Puzzle/PuzzleAudioController.h"

namespace Orlep::Puzzle {

BlockPartComponent::BlockPartComponent(Node& node, PuzzleAudioController& audio)
    : Component(node),
      m_Renderer(Bind<SpriteRenderer>("Picture")),
      m_Animator(Bind<Animator>()),
      m_Particle(Bind<Emitter>("Scraps")),
      m_AudioController(audio) {
    m_AudioController.Prepare(node.param<std::string>("se", ""));
}

void BlockPartComponent::Erase() {
    // A refresh calls this for every lost part, also for those lost long ago, so the flag keeps
    // the sound and the scraps to the first time.
    if (std::exchange(m_Erased, true)) return;
    m_AudioController.PlaySE(node().param<std::string>("se"));
    m_Particle.Play();
    PlayErase();
}

void BlockPartComponent::Omit() {
    // Marked as erased so that later refreshes don't play the going of a part that was never seen.
    m_Erased = true;
    SetActive(false);
}

void BlockPartComponent::PlayErase() {
    m_Animator.Play("Erase");
}

void MixLevelComponent::ChangeColor(const SpriteInfo& picture, const SpriteInfo& scrap) {
    m_Renderer.SetSprite(&picture);
    m_Particle.SetSprite(scrap);
}

LanternComponent::LanternComponent(Node& node, PuzzleAudioController& audio)
    : BlockPartComponent(node, audio), m_After(Bind<SpriteRenderer>("After")) {
    // The overlay takes the new picture as the fade starts, and the lantern itself only as it
    // ends. Both read m_ChangeTo at that moment, so a colour changed midway is the one that stays.
    Listen(m_Animator.onEvent(), [this](const AnimationEvent& event) {
        if (event.name == "OnChangeColorStart") m_After.SetSprite(m_ChangeTo);
        if (event.name == "OnChangeColorEnd") m_Renderer.SetSprite(m_ChangeTo);
    });
}

void LanternComponent::SetColor(const SpriteInfo& picture) {
    m_ChangeTo = &picture;
    m_Renderer.SetSprite(m_ChangeTo);
}

// Compares addresses, not contents: a refresh that brings the same SpriteInfo object starts no
// fade.
void LanternComponent::ChangeColor(const SpriteInfo& picture) {
    if (std::exchange(m_ChangeTo, &picture) != &picture) m_Animator.Play("ChangeColor");
}

// The pictures go at once, but the node stays active until the animation is over and the last
// particle has died. Deactivating it sooner would cut the scraps off in the air.
Task<> LanternComponent::EraseAsync() {
    constexpr int EraseLayer = 1;
    m_Renderer.SetActive(false);
    m_After.SetActive(false);
    co_await AnimationUtility::AnimationAsync(m_Animator, "Erase", EraseLayer);
    m_Particle.Stop();
    co_await WaitWhile([this] { return m_Particle.isAlive(); });
    SetActive(false);
}

void MixPieceComponent::SetUp() {
    BlockComponent::SetUp();
    m_Image.SetSprite(&RequireColourImage("Mix"));
    for (MixLevelComponent* level : m_PartList)
        level->ChangeColor(RequireColourImage("MixPart"), RequireColourImage("Debris"));
}

// Goes by colour, not by hit points. If the history holds only the third entry of BlockColours,
// index 2 is lost while 0 and 1 stay, so parts can go in any order.
bool MixAllPieceComponent::HasPart(int index) const {
    const auto* box = pieceData()->As<MixAllParentPiece>();
    if (!box)
        throw std::invalid_argument(Describe("MixAllPieceComponentの更新に不正なPieceクラスが使用されています : {0}",
                                             pieceData()->pieceType()));
    return std::ranges::count(box->damageTypeHistory(), BlockColours.at(static_cast<std::size_t>(index))) == 0;
}

// Sets the first colour directly, so that no lantern fades in at the start. RefreshImage goes
// through ChangeColor instead.
void LanternPieceComponent::SetUp() {
    BlockComponent::SetUp();
    for (LanternComponent* lantern : m_PartList) lantern->SetColor(RequireColourImage("LanternPart"));
}

void LanternPieceComponent::RefreshImage() {
    BlockComponent::RefreshImage();
    m_Image.SetSprite(&RequireColourImage("Lantern"));
    for (LanternComponent* lantern : m_PartList) lantern->ChangeColor(RequireColourImage("LanternPart"));
}

void TreasureParentPieceComponent::Set(const PiecePtr& piece, PiecePosition cell) {
    PieceComponentBase::Set(piece, cell);
    const auto* treasure = piece->As<TreasureParentPiece>();
    if (!treasure)
        throw std::invalid_argument(
            Describe("TreasureParentPieceを実装していない型でTreasurePieceComponentを初期化しています : {0}",
                     piece->pieceType()));
    const TreasureShape* shape = TreasureShape::Find(treasure->imageName());
    if (!shape) throw std::invalid_argument(treasure->imageName() + "の画像テンプレートが用意されていません");

    m_Image.SetSprite(treasure->imageName());
    // Moves the picture from this cell to the middle of the block. A shape of 3 by 2 gives a span
    // of 2 by 1 cells, half of which is 1 by 0.5, and a single cell gives no offset.
    BindNode("Offset").SetPosition(BoardGeometry::Span(shape->size - PiecePosition{1, 1}) / 2);
}

} // namespace Orlep::Puzzle
