/*
 * Converts stage maps between their text form and StageMap, in both directions. ReadMaps cuts the
 * text into lines and words; a "stage" line opens a map, and the lines after it add to that map
 * until the next one. The helpers throw plain errors about a word or a line, and ReadMaps puts the
 * line number in front. WriteMaps leaves out what the reader fills in by default, so a change to
 * the syntax has to be made on both sides.
 */
#include "tools/StageMaps/StageMap.h"

#include "game/Puzzle/Board/Describe.h"
#include "game/Puzzle/Pieces/PieceFactory.h"

#include <algorithm>
#include <cctype>

namespace Orlep::Stages {

namespace {

using Puzzle::Describe;
using Words = std::span<const std::string_view>;

/// In the order of the standard kinds.
constexpr std::array<std::string_view, 6> ColourNames = {"red", "blue", "yellow", "green", "purple", "orange"};
constexpr std::string_view SourceName = "Source";
constexpr std::string_view CommentMark = "//";

// The reverse of KindOf: a standard kind becomes its colour, and TreasureParent becomes
// "Treasure".
std::string WordFor(PieceType type) {
    const auto colour = std::ranges::find(StandardPieceTypes, type);
    if (colour == StandardPieceTypes.end()) return Engine::ReplaceAll(NameOf(type), "Parent", "");
    return std::string(ColourNames.at(static_cast<std::size_t>(colour - StandardPieceTypes.begin())));
}

PieceType KindOf(std::string_view word) {
    if (const auto colour = std::ranges::find(ColourNames, word); colour != ColourNames.end())
        return StandardPieceTypes.at(static_cast<std::size_t>(colour - ColourNames.begin()));
    // The parent is tried first, so that "Treasure" means TreasureParent, the piece a block is
    // placed from. A name without a parent form is looked up as it stands.
    std::optional<PieceType> type = MemberNamed<PieceType>(std::string(word) + "Parent");
    if (!type) type = MemberNamed<PieceType>(word);
    if (!type || !Puzzle::PieceFactory::HasClass(*type))
        throw std::runtime_error(Describe("\"{0}\" is no kind of piece", word));
    return *type;
}

template <typename Value>
Value Expect(std::optional<Value> value, std::string_view word, std::string_view what) {
    if (!value) throw std::runtime_error(Describe("\"{0}\" is no {1}", word, what));
    return *value;
}

int NumberOf(std::string_view word) {
    return Expect(Engine::ParseInt(word), word, "number");
}

/// Takes the first word off the line.
std::string_view Take(Words& words) {
    if (words.empty()) throw std::runtime_error("the line ends too early");
    const std::string_view first = words.front();
    words = words.subspan(1);
    return first;
}

/// "Kind:hp/colour"
Ingredient ReadIngredient(std::string_view text) {
    // "Curtain:2/red" splits at '/' into "Curtain:2" and "red", then at ':' into "Curtain" and
    // "2". Without these parts the hp is 1 and the colour Empty.
    const auto byColour = Engine::Split(text, '/');
    const auto byHp = Engine::Split(byColour.front(), ':');
    return {KindOf(byHp.front()), byHp.size() > 1 ? NumberOf(byHp[1]) : 1,
            byColour.size() > 1 ? KindOf(byColour[1]) : PieceType::Empty};
}

void ReadKeyEntry(std::string_view entry, StageMap& map) {
    // The shortest entry is a letter, '=' and one character. Digits are refused as keys because
    // FillCell reads them as standard kinds. The cast is needed because isalpha is undefined for a
    // negative char.
    if (entry.size() < 3 || !std::isalpha(static_cast<unsigned char>(entry[0])) || entry[1] != '=')
        throw std::runtime_error(Describe("\"{0}\" is not a letter, '=' and its meaning", entry));
    // The recipe is emptied first, so a letter given twice keeps only its later meaning.
    CellRecipe& recipe = map.key[entry[0]] = {};
    for (const std::string_view part : Engine::Split(entry.substr(2), '+')) {
        if (part == SourceName)
            recipe.isSource = true;
        else
            recipe.ingredients.push_back(ReadIngredient(part));
    }
}

void ReadTargets(Words words, StageMap& map) {
    for (const std::string_view word : words) {
        const auto parts = Engine::Split(word, ':');
        // "red:20" asks for 20. "red" alone stands for all of them, which BuildStage counts once
        // the board is built.
        map.targets.push_back({KindOf(parts.front()), parts.size() > 1 ? NumberOf(parts[1]) : StageMap::All});
    }
}

void ReadDrop(Words words, StageMap& map) {
    // The words come in a fixed order: the kind, the pattern, then the columns. The column numbers
    // are checked against the board only in AddDrop.
    Drop& drop = map.drops.emplace_back(Drop{.type = KindOf(Take(words))});
    const std::string_view pattern = Take(words);
    drop.pattern = Expect(MemberNamed<GeneratePattern>(pattern), pattern, "spawn pattern");
    for (const std::string_view column : words) drop.columns.push_back(NumberOf(column));
}

void ReadRow(Words words, StageMap& map) {
    std::string row;
    for (const std::string_view word : words) row += word;
    // No word is empty here, so the lengths add up to the number of words only if each word is one
    // character. "1 23" gives 3 characters for 2 words and is refused.
    if (row.size() != words.size()) throw std::runtime_error("a row has one character a cell, with blanks between");
    if (!map.rows.empty() && row.size() != map.rows.front().size())
        throw std::runtime_error("the rows differ in length");
    map.rows.push_back(std::move(row));
}

StageMap ReadHeading(Words words) {
    StageMap map{.id = NumberOf(Take(words))};
    const std::string_view level = Take(words);
    map.level = Expect(MemberNamed<DifficultyLevel>(level), level, "difficulty");
    // The title is whatever words remain, joined by single blanks, so a wider gap inside it is not
    // kept.
    map.title = Engine::Join(std::vector<std::string>(words.begin(), words.end()), " ");
    return map;
}

void ReadLine(Words words, StageMap& map) {
    // A first word of one character marks a row of the board, so a keyword must be longer than
    // that. The caller passes at least one word.
    if (words.front().size() == 1) return ReadRow(words, map);
    const std::string_view keyword = Take(words);
    // A second "moves" line replaces the first, while the lists of colours, targets and drops grow
    // with each line.
    if (keyword == "moves")
        map.moves = NumberOf(Take(words));
    else if (keyword == "colours")
        std::ranges::transform(words, std::back_inserter(map.colours), KindOf);
    else if (keyword == "targets")
        ReadTargets(words, map);
    else if (keyword == "drop")
        ReadDrop(words, map);
    else if (keyword == "key")
        for (const std::string_view entry : words) ReadKeyEntry(entry, map);
    else
        throw std::runtime_error(Describe("no line begins with \"{0}\"", keyword));
}

std::string WriteRecipe(const CellRecipe& recipe) {
    std::vector<std::string> parts;
    for (const Ingredient& ingredient : recipe.ingredients) {
        std::string& part = parts.emplace_back(WordFor(ingredient.type));
        if (ingredient.hp != 1) part += ":" + std::to_string(ingredient.hp);
        if (ingredient.colour != PieceType::Empty) part += "/" + WordFor(ingredient.colour);
    }
    // The source mark is written last, wherever it stood in the text that was read.
    if (recipe.isSource) parts.emplace_back(SourceName);
    return Engine::Join(parts, "+");
}

/// A line of the start and a word for each item; nothing without items.
template <typename Items, typename Write>
std::string Line(std::string start, const Items& items, Write write) {
    if (items.empty()) return {};
    for (const auto& item : items) start += " " + write(item);
    return start + "\n";
}

std::string WriteMap(const StageMap& map) {
    std::string text;
    // Notes go above the heading, because the reader gives comment lines to the stage that follows
    // them.
    for (const std::string& note : map.notes) text += note + "\n";
    text += Describe("stage {0} {1} {2}\nmoves {3}\n", map.id, map.level, map.title, map.moves);
    text += Line("colours", map.colours, WordFor);
    text += Line("targets", map.targets, [](StageTarget target) {
        return WordFor(target.pieceType) + (target.count == StageMap::All ? "" : ":" + std::to_string(target.count));
    });
    for (const Drop& drop : map.drops)
        text += Line(Describe("drop {0} {1}", WordFor(drop.type), drop.pattern), drop.columns,
                     [](int column) { return std::to_string(column); });
    // The inner parentheses make a std::string first. Without them, the char would be added to the
    // pointer of the literal "=".
    text += Line("key", map.key, [](const auto& entry) { return entry.first + ("=" + WriteRecipe(entry.second)); });
    // The start and the blank before each cell indent a row by two, which Trim takes off again on
    // reading.
    for (const std::string& row : map.rows) text += Line(" ", row, [](char cell) { return std::string(1, cell); });
    return text;
}

} // namespace

std::vector<StageMap> ReadMaps(std::string_view text) {
    std::vector<StageMap> maps;
    // Comment lines wait here for the next "stage" line, which takes them and leaves the list
    // empty.
    std::vector<std::string> notes;
    int lineNumber = 0;
    for (const std::string_view line : Engine::Split(text, '\n')) {
        ++lineNumber;
        // The words are views into the text, so a map copies what it keeps into strings of its
        // own.
        std::vector<std::string_view> words = Engine::Split(Engine::Trim(line), ' ');
        // A run of blanks splits into empty words. ReadRow and ReadLine rely on there being none.
        std::erase(words, "");
        if (words.empty()) continue;
        try {
            if (words.front().starts_with(CommentMark))
                notes.emplace_back(line);
            else if (words.front() == "stage")
                maps.emplace_back(ReadHeading(Words(words).subspan(1))).notes = std::exchange(notes, {});
            else if (maps.empty())
                throw std::runtime_error("a map begins with \"stage\"");
            else
                ReadLine(words, maps.back());
        } catch (const std::runtime_error& error) {
            // Lines count from 1, with blank lines and comments included, so the number matches a
            // text editor's.
            throw std::runtime_error(Describe("line {0}: {1}", lineNumber, error.what()));
        }
    }
    return maps;
}

std::string WriteMaps(std::span<const StageMap> maps) {
    std::vector<std::string> texts;
    std::ranges::transform(maps, std::back_inserter(texts), WriteMap);
    // Each text ends in a line break, so the joint adds one blank line between maps, which the
    // reader skips.
    return Engine::Join(texts, "\n");
}

} // namespace Orlep::Stages
