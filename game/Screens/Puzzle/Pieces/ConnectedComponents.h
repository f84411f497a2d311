#pragma once

// The views of obstacles whose like cells join into groups.

#include "game/Data/SoundNameKeys.h"
#include "game/Screens/Puzzle/Pieces/ConnectionPattern.h"
#include "game/Screens/Puzzle/Pieces/GimmickComponents.h"

namespace Orlep::Puzzle {

/// The ground of one cell of a group. It is made of quarter tiles, so that it joins its neighbours in any pattern.
class ConnectGimmickImageController final : public Component {
public:
    using Component::Component;

    void SetupGimmickImage(const IPiece& piece);
    /// As in "FossilBg_TL_Corner".
    static std::string SpriteName(PieceType type, const ConnectionPattern& pattern, const Quarter& quarter);
};

/// Something on a joined ground, which is gone at 0 hit points.
class GroundedPieceComponent : public GimmickComponentBase {
public:
    using GimmickComponentBase::GimmickComponentBase;

private:
    void SetUp() override { m_BgImageController.SetupGimmickImage(*pieceData()); }
    void RefreshImage() override;

    ConnectGimmickImageController& m_BgImageController = Bind<ConnectGimmickImageController>("Ground");
};

class FossilPieceComponent final : public GroundedPieceComponent {
public:
    using GroundedPieceComponent::GroundedPieceComponent;

    void PrepareSounds() const override {
        GroundedPieceComponent::PrepareSounds();
        PrepareSE(SoundNameKeys::seFossilHit);
    }

private:
    void OnHit() override { PlayHit(SoundNameKeys::seFossilHit, "Damage1"); }
};

class TeacupPieceComponent final : public GroundedPieceComponent {
public:
    using GroundedPieceComponent::GroundedPieceComponent;

    void PrepareSounds() const override {
        GroundedPieceComponent::PrepareSounds();
        PrepareSE(SoundNameKeys::seTeacupHit);
    }

private:
    void OnHit() override { PlayHit(SoundNameKeys::seTeacupHit, "Damage1"); }
};

/// The head of a group draws one cloth over all of it, with the count of pieces still to clear. The others draw
/// nothing.
class CurtainPieceComponent final : public GimmickComponentBase {
public:
    using GimmickComponentBase::GimmickComponentBase;

    void PrepareSounds() const override {
        GimmickComponentBase::PrepareSounds();
        PrepareSE(SoundNameKeys::seCurtainCounts);
    }

private:
    void SetUp() override;
    void OnHit() override;
    void RefreshImage() override;
    void Stretch(PiecePosition extent);

    Node& m_Offset = BindNode("Offset");
    TouchArea& m_Collider = Bind<TouchArea>();
};

} // namespace Orlep::Puzzle
