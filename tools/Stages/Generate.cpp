#include "game/Data/ConstantParams.h"
#include "game/Puzzle/Stage/StageValidator.h"
#include "tools/Stages/Commands.h"
#include "tools/Stages/Composer.h"
#include "tools/Stages/Pacing.h"

#include <fmt/core.h>

#include <mutex>

namespace Orlep::Stages {

namespace {

constexpr int LastStage = ConstantParams::s_LAST_NORMAL_STAGE;
constexpr int StagesPerFile = 100;
constexpr int MostSketches = 2000;

/// A few games tell whether a version is worth the many that tune it.
constexpr int QuickPlays = 10;
constexpr int ShortestGoodStage = 18;
constexpr int LongestGoodStage = 34;
/// With fewer moves to choose from, the player only watches.
constexpr double FewestChoices = 6;
/// How far the win rate may be from the aim after tuning.
constexpr double Tolerance = 0.04;

struct Version {
    int colours;
    int strength;
};

/// The versions of a sketch, easiest first. A fifth colour weighs about as much as two steps of strength.
constexpr std::array<Version, 7> Ladder = {{{4, 1}, {4, 2}, {4, 3}, {5, 1}, {5, 2}, {5, 3}, {5, 4}}};

enum class Verdict { Unfit, TooEasy, TooHard, Good };

/// Finds a stage for one id.
class Search {
public:
    Search(int stageId, Brief brief, const Drawings& drawings, const Options& options)
        : m_Id(stageId),
          m_Level(LevelOf(stageId)),
          m_Brief(std::move(brief)),
          m_Drawings(drawings),
          m_Plays(options.plays),
          m_Random(SeedFor(stageId, options.seed)) {}

    StageMap Run() {
        for (int i = 0; i < MostSketches; ++i) {
            const std::optional<Sketch> sketch = Compose(m_Brief, m_Drawings, m_Random);
            if (sketch && (m_Level == DifficultyLevel::Bonus ? TryAsBonus(*sketch) : TryVersions(*sketch)))
                return m_Map;
        }
        throw Bake::Error(fmt::format("no sketch makes a good stage {}", m_Id));
    }

private:
    bool TryAsBonus(const Sketch& sketch) {
        const std::optional<Puzzle::StageData> stage = Build(sketch, Ladder.front());
        return stage && IsLively(RunTrial(*stage, m_Map.moves, QuickPlays, m_Random.Next()));
    }

    /// Halves the ladder until a version is good or none is left.
    bool TryVersions(const Sketch& sketch) {
        for (std::span<const Version> left = Ladder; !left.empty();) {
            const std::size_t middle = left.size() / 2;
            const Verdict verdict = Judge(sketch, left[middle]);
            if (verdict == Verdict::Good || verdict == Verdict::Unfit) return verdict == Verdict::Good;
            left = verdict == Verdict::TooEasy ? left.subspan(middle + 1) : left.first(middle);
        }
        return false;
    }

    Verdict Judge(const Sketch& sketch, Version version) {
        const std::optional<Puzzle::StageData> stage = Build(sketch, version);
        if (!stage) return Verdict::Unfit;
        const double aim = AimOf(m_Id, m_Level);

        const Trial quick = RunTrial(*stage, LongestGoodStage, QuickPlays, m_Random.Next());
        if (quick.stuck > 0) return Verdict::Unfit;
        if (quick.WinRate(LongestGoodStage) < aim || !IsLively(quick)) return Verdict::TooHard;
        if (quick.WinRate(ShortestGoodStage) > aim) return Verdict::TooEasy;

        // The games need go on only a little beyond the number of moves that looks right.
        constexpr int Leeway = 6;
        const int limit = std::min(ChooseMoves(quick, m_Id, m_Level) + Leeway, MostMoves);
        const Trial full = RunTrial(*stage, limit, m_Plays, m_Random.Next());
        m_Map.moves = ChooseMoves(full, m_Id, m_Level);
        const double miss = full.WinRate(m_Map.moves) - aim;
        if (full.stuck > 0) return Verdict::Unfit;
        return std::abs(miss) <= Tolerance ? Verdict::Good : miss > 0 ? Verdict::TooEasy : Verdict::TooHard;
    }

    static bool IsLively(const Trial& trial) { return trial.stuck == 0 && trial.choices >= FewestChoices; }

    /// None when the version is not fit to ship.
    std::optional<Puzzle::StageData> Build(const Sketch& sketch, Version version) {
        m_Map = sketch.Render(version.strength, version.colours);
        m_Map.id = m_Id;
        m_Map.level = m_Level;
        m_Map.moves = FewestMoves;
        try {
            Puzzle::StageData stage = BuildStage(m_Map);
            if (CheckFitToShip(stage).empty()) return stage;
        } catch (const std::runtime_error&) {
            // The blocks of some motifs fit only one width of board.
            return std::nullopt;
        }
        return std::nullopt;
    }

    int m_Id;
    DifficultyLevel m_Level;
    Brief m_Brief;
    const Drawings& m_Drawings;
    int m_Plays;
    Engine::Random m_Random;
    StageMap m_Map;
};

/// A bonus stage comes before the normal stage at which it is offered, and keeps to what lets coins through.
Brief BonusBrief(int bonusNum) {
    Brief brief{.stageNum = bonusNum, .company = Obstacle::KnownAt(bonusNum * StagesPerBonus - 1)};
    std::erase_if(brief.company, [](const Obstacle* obstacle) {
        using enum PieceType;
        return std::ranges::count(std::array{CardboardAll, Wall, Rope, Ice, Stone, Curtain}, obstacle->type) == 0;
    });
    return brief;
}

Brief BriefFor(int stageId, const std::vector<const Obstacle*>& leads) {
    if (stageId > BonusIdBase) return BonusBrief(stageId - BonusIdBase);
    const auto leadAt = [&](int stage) { return leads.at(static_cast<std::size_t>(std::min(stage, LastStage))); };
    Brief brief{stageId, leadAt(stageId), Obstacle::KnownAt(stageId)};
    if (!brief.lead) throw Bake::Error(fmt::format("stage {} comes too early to be generated", stageId));
    // The first practice has the new obstacle to itself. Leaving out the neighbours' leads keeps the goals apart.
    std::erase_if(brief.company, [&](const Obstacle* other) {
        return stageId == brief.lead->lesson + 1 || other->goal() == leadAt(stageId - 1)->goal() ||
               other->goal() == brief.lead->goal() || other->goal() == leadAt(stageId + 1)->goal();
    });
    return brief;
}

Bake::Path FileFor(int stageId, const Bake::Path& folder) {
    const int first = (stageId - 1) / StagesPerFile * StagesPerFile + 1;
    return folder /
           (stageId > BonusIdBase ? "bonus.txt" : fmt::format("{:04}-{:04}.txt", first, first + StagesPerFile - 1));
}

std::vector<int> IdsToGenerate(const Options& options, const Bake::Path& generated) {
    std::set<int> byHand;
    for (const StageSource& stage : ReadStageFolder(options.stageFolder()))
        if (stage.file.parent_path() != generated) byHand.insert(stage.id);
    std::vector<int> ids;
    for (int id = 1; id <= BonusIdBase + BonusStageCount; ++id)
        if ((id <= LastStage || id > BonusIdBase) && options.Selects(id) && !byHand.contains(id)) ids.push_back(id);
    return ids;
}

} // namespace

bool Generate(const Options& options) {
    // The plan is the same for every seed, so that one stage can be made anew between its neighbours.
    const std::vector<const Obstacle*> leads = PlanLeads(LastStage, 0);
    const Drawings drawings(options.source / "tools/Stages/Drawings");
    const Bake::Path folder = options.stageFolder() / "generated";
    const std::vector<int> ids = IdsToGenerate(options, folder);
    std::mutex files;
    options.ForEach(ids.size(), [&](std::size_t i) {
        const StageMap map = Search(ids[i], BriefFor(ids[i], leads), drawings, options).Run();
        const std::scoped_lock lock(files);
        StoreMap(FileFor(map.id, folder), map);
    });
    return true;
}

} // namespace Orlep::Stages
