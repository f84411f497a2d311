#include "tools/Bake/Phrases.h"

#include "tools/Bake/Steps.h"

#include <mecab.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>
#include <mutex>
#include <set>
#include <vector>

namespace Bake {
namespace {

/// What the analyser says of one word: its part of speech and the first refinement of it, as IPADIC names them.
struct Morpheme {
    std::size_t begin = 0; ///< in bytes of the shown text
    std::string part;
    std::string kind;
};

/// A phrase opens on a word of its own (a noun, verb, adjective, adverb...) unless a prefix or a noun leads into it,
/// on an opening bracket, and after a stop or a comma. Particles, endings, suffixes and the verbs that only help
/// another stay with the word before them.
bool OpensPhrase(const Morpheme& word, const Morpheme* before) {
    static const std::set<std::string, std::less<>> OwnWords{"名詞",   "動詞",   "形容詞", "副詞",    "連体詞",
                                                             "接続詞", "感動詞", "接頭詞", "フィラー"};
    if (word.part == "記号") return word.kind == "括弧開";
    if (before && before->kind == "括弧開") return false;
    // A sentence or a clause has ended, whatever comes next.
    if (before && (before->kind == "句点" || before->kind == "読点")) return true;
    if (OwnWords.contains(word.part) && word.kind != "非自立" && word.kind != "接尾") {
        if (!before) return true;
        if (before->part == "接頭詞") return false;
        return !(word.part == "名詞" && before->part == "名詞" && before->kind != "非自立");
    }
    return before && before->part == "記号" && before->kind != "括弧開" && word.part != "助詞" && word.part != "助動詞";
}

std::vector<std::string> Fields(std::string_view feature) {
    std::vector<std::string> fields;
    for (std::size_t at = 0; at <= feature.size();) {
        const std::size_t comma = std::min(feature.find(',', at), feature.size());
        fields.emplace_back(feature.substr(at, comma - at));
        at = comma + 1;
    }
    return fields;
}

/// The analyser keeps its dictionary in memory once opened; it is not safe to share between threads. It reads IPADIC,
/// whichever dictionary the machine's settings make its default, so that every machine bakes the same phrases.
class Analyser {
public:
    Analyser() : m_Tagger(mecab_new2("-r /dev/null -d /var/lib/mecab/dic/ipadic-utf8"), &mecab_destroy) {
        if (!m_Tagger) throw Error("The Japanese analyser cannot start: install libmecab-dev and mecab-ipadic-utf8.");
    }

    /// The byte offsets in `line` where a phrase begins.
    std::vector<std::size_t> PhraseStarts(const std::string& line) {
        const std::lock_guard lock(m_Mutex);
        std::vector<std::size_t> starts;
        std::optional<Morpheme> before;
        for (const mecab_node_t* node = mecab_sparse_tonode(m_Tagger.get(), line.c_str()); node; node = node->next) {
            if (node->stat == MECAB_BOS_NODE || node->stat == MECAB_EOS_NODE) continue;
            const std::vector<std::string> fields = Fields(node->feature);
            const Morpheme word{std::size_t(node->surface - line.c_str()), fields[0],
                                fields.size() > 1 ? fields[1] : ""};
            if (OpensPhrase(word, before ? &*before : nullptr)) starts.push_back(word.begin);
            before = word;
        }
        return starts;
    }

private:
    std::unique_ptr<mecab_t, decltype(&mecab_destroy)> m_Tagger;
    std::mutex m_Mutex;
};

Analyser& TheAnalyser() {
    static Analyser analyser;
    return analyser;
}

/// The text as shown, a line at a time, each byte knowing where it stands in the source: tags are left out, a sprite
/// or a placeholder is one character, and a <br> ends a line.
struct ShownLines {
    std::vector<std::string> lines{""};
    std::vector<std::vector<std::size_t>> sources{{}};

    void Add(std::string_view shown, std::size_t source) {
        lines.back() += shown;
        sources.back().insert(sources.back().end(), shown.size(), source);
    }
    void EndLine() {
        lines.emplace_back();
        sources.emplace_back();
    }
};

bool IsTag(std::string_view tag) {
    static const std::set<std::string, std::less<>> Plain{"/color", "/size", "b", "/b", "s", "/s", "br"};
    return Plain.contains(tag) || tag.starts_with("color=") || tag.starts_with("size=") || tag.starts_with("sprite=");
}

ShownLines ReadShown(std::string_view text) {
    ShownLines shown;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t close = text.find(text[at] == '<' ? '>' : text[at] == '{' ? '}' : '\0', at);
        if (text[at] == '<' && close != std::string_view::npos && IsTag(text.substr(at + 1, close - at - 1))) {
            if (text.substr(at + 1, close - at - 1) == "br") shown.EndLine();
            if (text.substr(at + 1).starts_with("sprite=")) shown.Add("〇", at);
            at = close + 1;
        } else if (text[at] == '{' && close != std::string_view::npos) {
            shown.Add("0", at);
            at = close + 1;
        } else if (text[at] == '\n') {
            shown.EndLine();
            ++at;
        } else {
            const std::size_t length = std::max<std::size_t>(1, std::countl_one(static_cast<unsigned char>(text[at])));
            shown.Add(text.substr(at, length), at);
            at += length;
        }
    }
    return shown;
}

std::string Mark(std::string_view text, const std::set<std::size_t>& marks) {
    std::string marked;
    std::size_t copied = 0;
    for (const std::size_t mark : marks) {
        marked.append(text.substr(copied, mark - copied)).append(PhraseMark);
        copied = mark;
    }
    return marked.append(text.substr(copied));
}

/// Where each word starts in a line, in bytes, from the words' lengths in characters.
std::vector<std::size_t> ByteOffsets(std::string_view line, const std::vector<std::size_t>& lengths) {
    std::vector<std::size_t> starts;
    std::size_t at = 0;
    for (const std::size_t length : lengths) {
        starts.push_back(at);
        for (std::size_t character = 0; character < length && at < line.size(); ++character)
            at += std::max<std::size_t>(1, std::countl_one(static_cast<unsigned char>(line[at])));
    }
    return starts;
}

} // namespace

std::string MarkPhrases(std::string_view text, const Segmenter& segment) {
    return MarkAll({std::string(text)}, segment).begin()->second;
}

std::map<std::string, std::string> MarkAll(const std::vector<std::string>& texts, const Segmenter& segment) {
    std::vector<ShownLines> shown;
    std::vector<std::string> lines;
    for (const std::string& text : texts) {
        shown.push_back(ReadShown(text));
        lines.insert(lines.end(), shown.back().lines.begin(), shown.back().lines.end());
    }
    const std::vector<std::vector<std::size_t>> starts = segment(lines);
    if (starts.size() != lines.size()) throw Error("The phrases of the strings came back for other lines");

    std::map<std::string, std::string> marked;
    auto lineStarts = starts.begin();
    for (std::size_t i = 0; i < texts.size(); ++i) {
        std::set<std::size_t> marks;
        for (const std::vector<std::size_t>& sources : shown[i].sources)
            for (const std::size_t start : *lineStarts++)
                if (start > 0 && start < sources.size()) marks.insert(sources[start]);
        marked[texts[i]] = Mark(texts[i], marks);
    }
    return marked;
}

std::vector<std::vector<std::size_t>> JapanesePhraseStarts(const std::vector<std::string>& lines) {
    std::vector<std::vector<std::size_t>> starts;
    for (const std::string& line : lines) starts.push_back(TheAnalyser().PhraseStarts(line));
    return starts;
}

Segmenter ChineseWordStarts(const Path& source, const Cache& cache, bool isTraditional,
                            const std::vector<std::string>& names) {
    return [source, &cache, isTraditional, names](const std::vector<std::string>& lines) {
        const std::string input = nlohmann::json{{"lines", lines}, {"words", names}}.dump();
        const Path script = source / "tools/Bake/chinese-words.py";
        // Another script, or another version of it, splits them anew.
        const std::string recipe =
            "chinese words" + std::string(isTraditional ? " traditional\n" : "\n") + ReadFile(script) + "\n" + input;
        const Path words = cache.Get(recipe, ".json", [&](const Path& output) {
            const Cache::Scratch scratch(cache, ".json");
            WriteFile(scratch.path(), input);
            std::vector<std::string> command{"/usr/bin/python3", script.string(), scratch.path().string(),
                                             output.string()};
            if (isTraditional) command.emplace_back("traditional");
            Run(command);
        });
        std::vector<std::vector<std::size_t>> starts;
        const nlohmann::json lengths = nlohmann::json::parse(ReadFile(words));
        for (std::size_t line = 0; line < lines.size() && line < lengths.size(); ++line)
            starts.push_back(ByteOffsets(lines[line], lengths[line].get<std::vector<std::size_t>>()));
        return starts;
    };
}

void BakePhrases(const Job& job) {
    const nlohmann::json characters =
        nlohmann::json::parse(ReadFile(job.source / "assets/strings/CharName/names.json"));
    const auto namesIn = [&](const char* language) {
        std::vector<std::string> names;
        for (const nlohmann::json& entry : characters)
            if (entry.contains(language)) names.push_back(entry[language].get<std::string>());
        return names;
    };
    const std::pair<const char*, Segmenter> languages[] = {
        {"ja", JapanesePhraseStarts},
        {"zh-CN", ChineseWordStarts(job.source, job.cache, false, namesIn("zh-CN"))},
        {"zh-TW", ChineseWordStarts(job.source, job.cache, true, namesIn("zh-TW"))}};
    std::vector<nlohmann::json> tables;
    for (const Path& file : ListFiles(job.source / "assets/strings", ".json"))
        tables.push_back(nlohmann::json::parse(ReadFile(file)));
    for (const auto& [language, segment] : languages) {
        std::vector<std::string> texts;
        for (const nlohmann::json& table : tables)
            for (const nlohmann::json& entry : table)
                if (entry.contains(language)) texts.push_back(entry[language].get<std::string>());
        nlohmann::ordered_json phrased = nlohmann::ordered_json::object();
        for (const auto& [text, marked] : MarkAll(texts, segment))
            if (marked != text) phrased[text] = marked;
        job.output.Put(Path("phrases") / (std::string(language) + ".json"), phrased.dump(1));
    }
    job.output.RemoveStale("phrases");
}

} // namespace Bake
