#pragma once

// The views of obstacles that cover several cells. The parent's view draws the whole block, as a body with parts that
// go one by one.

#include "game/Screens/Puzzle/Pieces/GimmickComponents.h"

namespace Orlep::Puzzle {

/// One part of a block, which goes once.
class BlockPartComponent : public Component {
public:
    BlockPartComponent(Node& node, PuzzleAudioController& audio);

    void Erase();
    /// For a part that the block lacks from the start.
    void Omit();

protected:
    virtual void PlayErase();

    SpriteRenderer& m_Renderer;
    Animator& m_Animator;
    Emitter& m_Particle;

private:
    PuzzleAudioController& m_AudioController;
    bool m_Erased = false;
};

using CupboardLevelComponent = BlockPartComponent;

class MixLevelComponent final : public BlockPartComponent {
public:
    using BlockPartComponent::BlockPartComponent;

    void ChangeColor(const SpriteInfo& picture, const SpriteInfo& scrap);
};

/// One lantern of a stand. A new colour fades in over the old one.
class LanternComponent final : public BlockPartComponent {
public:
    LanternComponent(Node& node, PuzzleAudioController& audio);

    void SetColor(const SpriteInfo& picture);
    void ChangeColor(const SpriteInfo& picture);

private:
    void PlayErase() override { EraseAsync().Forget(); }
    Task<> EraseAsync();

    SpriteRenderer& m_After;
    const SpriteInfo* m_ChangeTo = nullptr;
};

/// A block with one part for each hit point: the last part goes first.
template <typename Part>
class BlockComponent : public GimmickComponentBase {
public:
    using GimmickComponentBase::GimmickComponentBase;

protected:
    virtual bool HasPart(int index) const { return index < hp(); }

    void SetUp() override {
        ForEachLostPart([](Part& part) { part.Omit(); });
    }
    void OnHit() override { Play("Damage1"); }
    void RefreshImage() override {
        ForEachLostPart([](Part& part) { part.Erase(); });
    }
    void OnErasing() override {
        for (Part* part : m_PartList) part->Erase();
    }

    std::vector<Part*> m_PartList = BindChildren<Part>("Parts", m_Deps.audio);

private:
    template <typename Action>
    void ForEachLostPart(Action action) {
        for (int index = 0; Part * part : m_PartList)
            if (!HasPart(index++)) action(*part);
    }
};

/// Shelves of plates, and as the last part its doors.
class CupboardPieceComponent final : public BlockComponent<CupboardLevelComponent> {
public:
    using BlockComponent::BlockComponent;

private:
    void OnHit() override { Play(m_BeforeHp < m_Damage2Hp ? "Damage2" : "Damage1"); }

    int m_Damage2Hp = node().param<int>("damage2Hp");
};

class MixPieceComponent final : public BlockComponent<MixLevelComponent> {
public:
    using BlockComponent::BlockComponent;

private:
    void SetUp() override;
};

/// One part for each colour that it asks for, in the order of BlockColours.
class MixAllPieceComponent final : public BlockComponent<MixLevelComponent> {
public:
    using BlockComponent::BlockComponent;

private:
    bool HasPart(int index) const override;
};

class LanternPieceComponent final : public BlockComponent<LanternComponent> {
public:
    using BlockComponent::BlockComponent;

private:
    void SetUp() override;
    void RefreshImage() override;
};

/// A cell of a treasure, which is never dragged.
class TreasurePieceComponent : public PieceComponentBase {
public:
    using PieceComponentBase::PieceComponentBase;

private:
    void OnDrag(const PointerEvent&) override {}
};

/// The cell that draws the whole treasure.
class TreasureParentPieceComponent final : public TreasurePieceComponent {
public:
    using TreasurePieceComponent::TreasurePieceComponent;

    void Set(const PiecePtr& piece, PiecePosition cell) override;
};

} // namespace Orlep::Puzzle
