#pragma once

#include <vector>

namespace Engine {
class Random;
}

namespace Orlep {

/// Draws ids by weight. An id may be entered more than once.
class RandomEntry {
public:
    struct EntryInfo {
        int id = 0;
        int weight = 0;
    };

    void Init() { m_EntryList.clear(); }
    void Add(int id, int weight) { m_EntryList.push_back({id, weight}); }
    /// Removes the first entry with that id, if any.
    void Delete(int id);

    /// -1 when there is no entry or none has any weight.
    int Get(Engine::Random& random) const;

    bool CheckIsEmpty() const { return m_EntryList.empty(); }
    int Count() const { return static_cast<int>(m_EntryList.size()); }
    bool Exist(int id) const;

private:
    std::vector<EntryInfo> m_EntryList;
};

} // namespace Orlep
