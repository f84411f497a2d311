/*
 * Colours a bubble by its age and stops its window animation. Ages beyond the table share its last
 * row: with four rows, ages 3, 4 and 10 look the same.
 */
#include "game/Screens/Story/Player/StoryTalkContent.h"

namespace Orlep {

namespace {

struct Shade {
    Color window;
    Color speech;
    Color narration;
};

constexpr Color Narration = Color::FromRgb(0xF4EED1);

// The newest narration is invisible in the list, since it stands over the picture.
constexpr auto ShadesByAge = std::to_array<Shade>({
    {Color::FromRgb(0xF3F0E8), Color::FromRgb(0x4E372E), Narration.WithAlpha(0)},
    {Color::FromRgb(0xFAF2D3), Color::FromRgb(0x674F46), Narration},
    {Color::FromRgb(0xF9EDC2), Color::FromRgb(0x8A685A), Narration},
    {Color::FromRgb(0xF0DFB8), Color::FromRgb(0x9F816C), Narration},
});

} // namespace

void StoryTalkContent::SetColor(int age) {
    const Shade& shade = age < std::ssize(ShadesByAge) ? ShadesByAge[age] : ShadesByAge.back();
    for (Image* part : {m_WindowBubble, m_WindowHorn})
        if (part) part->SetColor(shade.window);
    // Narration has no colour of its own at age 0 but full transparency, so it becomes readable in
    // the list from age 1 on.
    m_Text.SetColor(m_Side == TalkData::Side::Center ? shade.narration : shade.speech);
}

void StoryTalkContent::StopAnim() {
    if (m_WindowAnim) m_WindowAnim->Play("Empty");
}

} // namespace Orlep
