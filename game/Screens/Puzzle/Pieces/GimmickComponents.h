#pragma once

// The views of obstacles that fill one cell. Their pictures are named after kind, colour and hit points, as in
// "Stone_2" and "Cardboard_Piece03_1".

#include "game/Screens/Puzzle/Pieces/PieceComponentBase.h"

namespace Orlep::Puzzle {

/// Plays the emitter that a damage state names in its event "PlayDamageParticle".
class GimmickDamage final : public Component {
public:
    explicit GimmickDamage(Node& node);

    void PlayDamageParticle(std::string_view name);
};

/// What all obstacles' views do: a change of hit points is answered, and the picture follows the piece.
/// Setting a view up is never a hit.
class GimmickComponentBase : public PieceComponentBase {
public:
    GimmickComponentBase(Node& node, Deps deps);

    void Set(const PiecePtr& piece, PiecePosition cell) final;
    void UpdatePieceData(const PiecePtr& piece) override;

protected:
    /// Once for each piece, before the first refresh.
    virtual void SetUp() {}
    /// `m_BeforeHp` is still what was shown before.
    virtual void OnHit() = 0;
    virtual void RefreshImage() {}

    int hp() const { return pieceData()->hp(); }
    PieceType colour() const { return pieceData()->subType(); }
    void PlayHit(std::string_view sound, std::string_view state);
    /// The picture of those hit points, or null.
    const SpriteInfo* FindLevelImage() const;
    void ShowSubTypeImage(int level);
    /// The picture "PREFIX_COLOUR".
    const SpriteInfo& RequireColourImage(std::string_view prefix) const;

    int m_BeforeHp = 0;

private:
    [[noreturn]] void RefuseColour() const;

    PieceType m_BeforeColour = PieceType::Empty;
};

/// A picture for each hit point, and a light and a heavy way to be hit.
class GimmickPieceComponent : public GimmickComponentBase {
public:
    using GimmickComponentBase::GimmickComponentBase;

    void PrepareSounds() const override;

private:
    void OnHit() override;
    void RefreshImage() override;

    /// A hit that leaves this many points, or fewer, is a heavy one.
    int m_Damage2Hp = node().param<int>("damage2Hp", 1);
    std::string m_Damage1Se = node().param<std::string>("damage1Se", "");
    std::string m_Damage2Se = node().param<std::string>("damage2Se", "");
};

/// The same in a colour, which its scraps have too.
class CardboardPieceComponent final : public GimmickPieceComponent {
public:
    using GimmickPieceComponent::GimmickPieceComponent;

private:
    void SetUp() override;
    void RefreshImage() override { ShowSubTypeImage(hp()); }
};

/// A picture for each colour and hit point.
class SubTypeGimmickPieceComponent final : public GimmickComponentBase {
public:
    using GimmickComponentBase::GimmickComponentBase;

    void PrepareSounds() const override;

private:
    void OnHit() override;
    void RefreshImage() override { ShowSubTypeImage(hp()); }
};

/// Winds up when its piece has recoloured others, and then reports damage, on which the board sends the colour out.
class GeneratorPieceComponent final : public GimmickComponentBase {
public:
    using GimmickComponentBase::GimmickComponentBase;

    void UpdatePieceData(const PiecePtr& piece) override;
    void PrepareSounds() const override;

private:
    void OnHit() override;
    void RefreshImage() override;
    Task<> GenerateItem(TaskGroup& use);

    bool m_Generating = false;
};

/// Reports one damage, and so posts one letter, for each hit point that its piece has gained.
class PostPieceComponent final : public GimmickComponentBase {
public:
    using GimmickComponentBase::GimmickComponentBase;

    void PrepareSounds() const override;

private:
    void OnHit() override;
    Task<> OnDamageAsync(TaskGroup& use, int count);
};

} // namespace Orlep::Puzzle
