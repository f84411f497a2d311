/*
 * Keeps weighted ids in a list and draws one by walking it in order of entry.
 */
#include "game/Data/RandomEntry.h"

#include "engine/Core/Random.h"

#include <algorithm>

namespace Orlep {

void RandomEntry::Delete(int id) {
    const auto found = std::ranges::find(m_EntryList, id, &EntryInfo::id);
    if (found != m_EntryList.end()) m_EntryList.erase(found);
}

int RandomEntry::Get(Engine::Random& random) const {
    int total = 0;
    for (const EntryInfo& entry : m_EntryList) total += entry.weight;
    if (total <= 0) return -1;

    // Weights 2 and 3 total 5: a draw of 3 becomes 1 after the first entry and -2 after the
    // second, which wins.
    int draw = random.Range(0, total);
    for (const EntryInfo& entry : m_EntryList) {
        draw -= entry.weight;
        if (draw < 0) return entry.id;
    }
    return -1;
}

bool RandomEntry::Exist(int id) const {
    return std::ranges::find(m_EntryList, id, &EntryInfo::id) != m_EntryList.end();
}

} // namespace Orlep
