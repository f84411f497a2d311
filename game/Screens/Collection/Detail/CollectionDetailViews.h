/*
 * Declares the two views of an entry's detail, one for customers and toys and one for letters.
 * Both refuse to open without an entry and accept the same three arguments, which lets the
 * presenter forward to either in the same way. Each fills itself from the row first and only then
 * starts to open.
 */
#pragma once

#include "engine/Scene/Emitter.h"
#include "engine/Ui/ScrollView.h"
#include "framework/Audio/IAudioPlayer.h"
#include "game/Data/MasterData.h"
#include "game/Screens/Common/DismissibleView.h"

namespace Orlep {

/// What the two views of an entry share.
class CollectionEntryView : public LogsDispose<DismissibleView> {
public:
    using LogsDispose::LogsDispose;

protected:
    TextBase& m_LocalizeDescription = Bind<TextBase>("Description");
};

/// A customer or a toy. One that is not owned yet is a dark shape without a name.
class CollectionDetailView final : public CollectionEntryView {
public:
    struct Deps {
        IAudioPlayer& audio;
    };
    CollectionDetailView(Node& node, Deps deps) : CollectionEntryView(node), m_Deps(deps) {}

    Task<> Open() override { return RefuseOpenWithoutArguments(*this); }
    Task<> Open(const CollectionMasterData& data, bool isOwned, bool isNewGacha) {
        // Set runs within the call, before any waiting, so Show needs no reference to the caller's
        // row.
        Set(data, isOwned, isNewGacha);
        return Show();
    }

private:
    void Set(const CollectionMasterData& data, bool isOwned, bool isNewGacha);
    Task<> Show();
    Task<> PopCracker();
    void SetImage(const CollectionMasterData& data, bool isOwned);

    Deps m_Deps;
    TextBase& m_LocalizeName = Bind<TextBase>("Title");
    TextBase& m_LocalizeCategory = Bind<TextBase>("Category/Count");
    TextBase& m_LocalizeSeason = Bind<TextBase>("Season/Count");
    // The category decides which of these two pictures is loaded; they are never both used for one
    // entry.
    Image& m_ImageCustomer = Bind<Image>("CustomerImage");
    Image& m_ImageCollection = Bind<Image>("CollectionImage");
    // One mark for each child, so their number is the highest rarity that can be shown.
    std::vector<Image*> m_RarityList = BindChildren<Image>("Rarity");
    Node& m_Cracker = BindNode("Cracker");
    // The emitters under m_Cracker, watched to learn when the confetti has ended.
    std::vector<Emitter*> m_CrackerPoppers = BindChildren<Emitter>("Cracker");
    // Tint that turns an unowned entry's picture into a nearly black shape; the node's parameter
    // can replace it.
    Color m_ColorDisabled = node().param<Color>("colorDisabled", {0.1f, 0.1f, 0.1f, 1});
    // Carries the flag from Set to Show, which reads it after the opening.
    bool m_IsNewGacha = false;
};

// Shows a letter's text in a scroll area with its picture, and has no unowned look, cracker or
// sound.
class CollectionDetailLeterView final : public CollectionEntryView {
public:
    using CollectionEntryView::CollectionEntryView;

    Task<> Open() override { return RefuseOpenWithoutArguments(*this); }
    /// A letter is a letter whether it is owned or new.
    Task<> Open(const CollectionMasterData& data, bool /*isOwned*/, bool /*isNewGacha*/) {
        Set(data);
        // The base class is named because this class's own Open without arguments refuses to run.
        return CollectionEntryView::Open();
    }

private:
    void Set(const CollectionMasterData& data);
    Image& m_Image = Bind<Image>("Picture");
    ScrollView& m_Scroll = Bind<ScrollView>("Scroll");
};

} // namespace Orlep
