/*
 * Compares each update of a piece with the hit points and colour shown last, and answers a
 * difference with a new picture and, for hit points, a hit. The base class drives this: Set takes
 * the first values, UpdatePieceData detects changes, and subclasses fill in SetUp, OnHit and
 * RefreshImage. Sprites are found by names built from kind, colour and hit points. The generator
 * and the post also publish onDamage, timed by tasks in m_Use.
 */
#include "game/Screens/Puzzle/Pieces/GimmickComponents.h"

#include "engine/Scene/Animator.h"
#include "engine/Scene/Emitter.h"
#include "engine/Scene/World.h"
#include "engine/Services/SpriteCatalog.h"
#include "game/Data/SoundNameKeys.h"
#include "game/Puzzle/Board/Describe.h"
#include "game/Puzzle/Pieces/GeneratorPiece.h"

#include <array>

namespace Orlep::Puzzle {
namespace {

constexpr auto GeneratorBeat = 500ms;
constexpr auto LetterInterval = 500ms;
constexpr std::array MakerSounds{SoundNameKeys::seMakerFills, SoundNameKeys::seMakerHit, SoundNameKeys::seMakerRunsOut};

} // namespace

GimmickDamage::GimmickDamage(Node& node) : Component(node) {
    Listen(Bind<Animator>().onEvent(), [this](const AnimationEvent& event) {
        if (event.name == "PlayDamageParticle") PlayDamageParticle(event.text);
    });
}

void GimmickDamage::PlayDamageParticle(std::string_view name) {
    // The event's text is the first part of the emitter's name: "Damage2" plays "Damage2Particle".
    // A text without a matching emitter does nothing.
    if (auto* emitter = BindOptional<Emitter>(std::string(name) + "Particle")) emitter->Play();
}

GimmickComponentBase::GimmickComponentBase(Node& node, Deps deps) : PieceComponentBase(node, deps) {
    node.Add<GimmickDamage>();
}

void GimmickComponentBase::Set(const PiecePtr& piece, PiecePosition cell) {
    // With the values taken here, a first update that brings the same ones is no hit. SetUp and
    // RefreshImage read pieceData(), so they must follow the base's Set.
    m_BeforeHp = piece->hp();
    m_BeforeColour = piece->subType();
    PieceComponentBase::Set(piece, cell);
    SetUp();
    RefreshImage();
}

void GimmickComponentBase::UpdatePieceData(const PiecePtr& piece) {
    PieceComponentBase::UpdatePieceData(piece);
    if (hp() == m_BeforeHp && colour() == m_BeforeColour) return;
    // A gain counts as a hit as much as a loss does, while a change of colour alone only redraws.
    // m_BeforeHp moves on after OnHit, because PostPieceComponent subtracts it there.
    if (hp() != m_BeforeHp) OnHit();
    m_BeforeHp = hp();
    m_BeforeColour = colour();
    RefreshImage();
}

void GimmickComponentBase::PlayHit(std::string_view sound, std::string_view state) {
    PlaySE(sound);
    Play(state);
}

const SpriteInfo* GimmickComponentBase::FindLevelImage() const {
    return world().sprites().Find(Describe("{0}_{1}", pieceData()->pieceType(), hp()));
}

void GimmickComponentBase::ShowSubTypeImage(int level) {
    const PieceType type = pieceData()->pieceType();
    const auto find = [&](int hp) { return world().sprites().Find(Describe("{0}_{1}_{2}", type, colour(), hp)); };
    if (const SpriteInfo* sprite = find(level)) return m_Image.SetSprite(sprite);
    // If even the picture for 1 hit point is missing, the error names the colour; otherwise it
    // names this level.
    if (!find(1)) RefuseColour();
    throw std::invalid_argument(Describe("{0}のSubType {1} のHP {2}の画像定義が存在しません", type, colour(), level));
}

const SpriteInfo& GimmickComponentBase::RequireColourImage(std::string_view prefix) const {
    const SpriteInfo* sprite = world().sprites().Find(Describe("{0}_{1}", prefix, colour()));
    if (!sprite) RefuseColour();
    return *sprite;
}

void GimmickComponentBase::RefuseColour() const {
    throw std::invalid_argument(
        Describe("{0} は、{1}内の画像に用意されていません", colour(), pieceData()->pieceType()));
}

void GimmickPieceComponent::PrepareSounds() const {
    GimmickComponentBase::PrepareSounds();
    PrepareSE(m_Damage1Se);
    PrepareSE(m_Damage2Se);
}

void GimmickPieceComponent::OnHit() {
    // hp() is the value after the hit. With the default of 1, going from 3 to 2 plays "Damage1"
    // and from 2 to 1 plays "Damage2".
    if (hp() > m_Damage2Hp)
        PlayHit(m_Damage1Se, "Damage1");
    else
        PlayHit(m_Damage2Se, "Damage2");
}

void GimmickPieceComponent::RefreshImage() {
    if (const SpriteInfo* sprite = FindLevelImage()) m_Image.SetSprite(sprite);
}

void CardboardPieceComponent::SetUp() {
    const SpriteInfo& scrap = RequireColourImage("Debris");
    for (const char* emitter : {"Damage2Particle", "Debris"}) Bind<Emitter>(emitter).SetSprite(scrap);
}

void SubTypeGimmickPieceComponent::PrepareSounds() const {
    GimmickComponentBase::PrepareSounds();
    for (const char* sound : MakerSounds) PrepareSE(sound);
}

// At 0 only the sound plays, but RefreshImage still follows and throws unless the colour has a
// picture for 0.
void SubTypeGimmickPieceComponent::OnHit() {
    if (hp() == GeneratorPiece::HpMax)
        PlayHit(SoundNameKeys::seMakerFills, "Damage1");
    else if (hp() == 0)
        PlaySE(SoundNameKeys::seMakerRunsOut);
    else
        PlayHit(SoundNameKeys::seMakerHit, "Damage2");
}

void GeneratorPieceComponent::UpdatePieceData(const PiecePtr& piece) {
    const auto* generator = piece->As<GeneratorPiece>();
    // Updates are dropped while a wind-up runs, so a second one cannot start on top of it.
    if (!generator || m_Generating) return;
    if (generator->generatePieceList().empty())
        GimmickComponentBase::UpdatePieceData(piece);
    else
        GenerateItem(m_Use).Forget();
}

void GeneratorPieceComponent::PrepareSounds() const {
    GimmickComponentBase::PrepareSounds();
    for (const char* sound : MakerSounds) PrepareSE(sound);
}

void GeneratorPieceComponent::OnHit() {
    if (hp() == 0)
        PlaySE(SoundNameKeys::seMakerRunsOut);
    else
        PlayHit(SoundNameKeys::seMakerHit, "Damage2");
}

void GeneratorPieceComponent::RefreshImage() {
    ShowSubTypeImage(hp());
}

Task<> GeneratorPieceComponent::GenerateItem(TaskGroup& use) {
    m_Generating = true;
    ShowSubTypeImage(1);
    PlayHit(SoundNameKeys::seMakerHit, "Damage1");
    co_await use.Delay(GeneratorBeat);

    PlaySE(SoundNameKeys::seMakerFills);
    // Marks these points as shown, so that the next update does not play a hit for them.
    // m_Generating falls only after Publish, so an update sent from within it is still dropped.
    m_BeforeHp = hp();
    m_OnDamage.Publish(pieceData());
    m_Generating = false;
    co_await use.Delay(GeneratorBeat);
    RefreshImage();
}

void PostPieceComponent::PrepareSounds() const {
    GimmickComponentBase::PrepareSounds();
    PrepareSE(SoundNameKeys::sePostbox);
}

void PostPieceComponent::OnHit() {
    PlayHit(SoundNameKeys::sePostbox, "Damage1");
    // A rise from 2 to 5 publishes three times, LetterInterval apart; a loss gives a negative
    // count, and the loop does not run.
    OnDamageAsync(m_Use, hp() - m_BeforeHp).Forget();
}

Task<> PostPieceComponent::OnDamageAsync(TaskGroup& use, int count) {
    for (int letter = 0; letter < count; ++letter) {
        m_OnDamage.Publish(pieceData());
        co_await use.Delay(LetterInterval);
    }
}

} // namespace Orlep::Puzzle
