/*
 * Keeps two sets of totals apart once they differ: the back end's own in the copy's data, and the
 * game's in its ledger. AsStated builds the game's view, to which a record is applied. If the
 * record stands, KeepOwnCounts and KeepOwnPeriods turn the result back into the back end's totals;
 * if it is refused, NoteStatedTotals only notes what the game holds. All four walk the same
 * members through ForEachTotal.
 */
#include "backend/StatedTotals.h"

#include "backend/CopyMembers.h"
#include "game/Data/DatetimeFormat.h"
#include "game/Server/LogUtility.h"

#include <limits>
#include <map>

namespace Orlep::Backend {

using Engine::UtcTime;

namespace {

std::int64_t TicksOf(UtcTime time) {
    return time.sinceYearOne().count();
}

/// A period that has never run has no end, which is the earliest.
UtcTime EndOf(const WireText& text, const Engine::IClock& clock) {
    return ParseTime(text, clock).value_or(UtcTime::Min());
}

WireText TextOf(UtcTime end) {
    return end == UtcTime::Min() ? "" : DatetimeFormat::ToServerText(end);
}

// An entry stays only where the two differ, so AsStated can take a missing one to mean the copy's
// own total. Counts are kept as they are, ends of periods as ticks.
void Note(Ledger& ledger, LogItemId id, std::int64_t stated, std::int64_t own) {
    if (stated == own)
        ledger.stated.erase(id);
    else
        ledger.stated[id] = stated;
}

/// Calls `count` with each count of the copy, and `period` with each period that it keeps.
template <typename Count, typename Period>
void ForEachTotal(Count count, Period period) {
    for (const auto& [id, initial] : LogItemUtility::GetInitialValues()) {
        const auto member = MemberOf(id);
        if (!member) continue;
        if (const auto* number = std::get_if<NumberMember>(&*member)) count(id, number->member);
        const auto* end = std::get_if<TimeMember>(&*member);
        if (end && end->member) period(id, end->member);
    }
}

} // namespace

PlayerCopy AsStated(const PlayerCopy& copy) {
    PlayerCopy stated = copy;
    ForEachTotal(
        [&](LogItemId id, int UserDataDelivery::* member) {
            if (const auto held = copy.ledger.stated.find(id); held != copy.ledger.stated.end())
                stated.data.*member = static_cast<int>(held->second);
        },
        [&](LogItemId id, WireText UserDataDelivery::* member) {
            if (const auto held = copy.ledger.stated.find(id); held != copy.ledger.stated.end())
                stated.data.*member = TextOf(UtcTime(Engine::TimeSpan(held->second)));
        });
    return stated;
}

void KeepOwnCounts(const PlayerCopy& own, const PlayerCopy& stated, PlayerCopy& after) {
    ForEachTotal(
        [&](LogItemId id, int UserDataDelivery::* member) {
            const int says = after.data.*member;
            // With 100 of its own, 150 stated and a record that spends 30, says is 120 and held is
            // 100 + 120 - 150 = 70; the ledger then keeps 120. The sum is taken in 64 bits so that
            // it cannot overflow before the range check.
            const std::int64_t held = std::int64_t{own.data.*member} + says - stated.data.*member;
            if (held < 0 || held > std::numeric_limits<int>::max()) throw BrokenRule("a balance below zero");
            after.data.*member = static_cast<int>(held);
            Note(after.ledger, id, says, held);
        },
        [](LogItemId, WireText UserDataDelivery::*) {});
}

void KeepOwnPeriods(const PlayerCopy& own, const PlayerCopy& stated, PlayerCopy& after,
                    const std::map<LogItemId, std::int64_t>& granted, UtcTime time, UtcTime start,
                    const Engine::IClock& clock) {
    ForEachTotal([](LogItemId, int UserDataDelivery::*) {},
                 [&](LogItemId id, WireText UserDataDelivery::* member) {
                     const UtcTime said = EndOf(stated.data.*member, clock);
                     const UtcTime says = EndOf(after.data.*member, clock);
                     const UtcTime was = EndOf(own.data.*member, clock);
                     const auto grant = granted.find(id);
                     const std::chrono::seconds seconds(grant == granted.end() ? 0 : grant->second);
                     // What the record adds to the game's end, or to its time. The game may have moved its end back
                     // since, as it does for a clock set back, and then it still holds at least what was granted.
                     const UtcTime from = std::max(said, time);
                     UtcTime is = was;
                     if (says > from || (seconds.count() > 0 && says > time)) {
                         // Say the record is dated 10:00, the game's end goes from 12:00 to 13:00,
                         // and the own end is 11:00 with start at 10:00: one hour is added, giving
                         // 12:00. Had the game's end moved back to 11:30 despite a grant of one
                         // hour, says - from would be negative and the grant would count instead,
                         // capped at the 90 minutes left after time.
                         const Engine::TimeSpan added =
                             std::max<Engine::TimeSpan>(says - from, std::min<Engine::TimeSpan>(seconds, says - time));
                         is = std::max(was, start) + added;
                     } else if (says != said) {
                         is = std::min(says, std::max(was, start));
                     }
                     after.data.*member = is == was ? own.data.*member : TextOf(is);
                     Note(after.ledger, id, TicksOf(says), TicksOf(is));
                 });
}

// Needs the totals as the game holds them, so after must not have been through KeepOwnCounts. With
// 100 in own and 150 in after, the data stays at 100 and the ledger gets 150.
void NoteStatedTotals(PlayerCopy& own, const PlayerCopy& after, const Engine::IClock& clock) {
    ForEachTotal([&](LogItemId id,
                     int UserDataDelivery::* member) { Note(own.ledger, id, after.data.*member, own.data.*member); },
                 [&](LogItemId id, WireText UserDataDelivery::* member) {
                     Note(own.ledger, id, TicksOf(EndOf(after.data.*member, clock)),
                          TicksOf(EndOf(own.data.*member, clock)));
                 });
}

} // namespace Orlep::Backend
