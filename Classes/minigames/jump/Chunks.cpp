/*
 * Lays out items for a climb from a table of patterns written as text. pickChunk draws a pattern
 * to suit a height, chunkItems turns it into positions from a given bottom upwards, and gapAbove
 * draws a gap for a height. Two limits divide the climb into three bands, each with its own
 * patterns and gaps. Nothing is remembered between calls.
 */
#include "Classes/minigames/jump/Chunks.h"

#include <sstream>

#include "Classes/minigames/shell/MiniGameUtil.h"

namespace {

/// The lengths are in pixels of the art, so twice the points.
struct Chunk {
    int matrixDisX;       ///< the gap between cells
    int matrixDisY;       ///< the gap between rows
    float matrixDisOffX;  ///< how far each row is shifted against the last, in half items
    int matrixRandomMax;  ///< how far from the edge it may start
    const char* matrix;   ///< the rows, lowest first: x is an item, and *n repeats a row n times
};

// clang-format off
constexpr std::array<Chunk, kChunkCount> kChunks{{
    { 10,  10,     0,  90, "xxxxxxxx .xxxxxxx ..xxxxxx ...xxxxx ....xxxx .....xxx ......xx .......x "
                           "x....... xx...... xxx..... xxxx.... xxxxx... xxxxxx.."},
    { 20,  25,     0, 340, "xxxx*20"},
    {  5, 200,     0,   4, "xxxxxxxxxx .xxxxxxxx. ..xxxxxx.. ...xxxx... ....xx...."},
    { 50,  50,     0, 360, "x.x .x. x.x"},
    {  5,  50,     0, 320, "xx... .xx.. ..xx. ...xx ..xx. .xx.. xx... .xx.. ..xx. ...xx ..xx. .xx.. xx..."},
    {  5,  50,     0, 320, "...xx ..xx. .xx.. xx... .xx.. ..xx. ...xx ..xx. .xx.. xx... .xx.. ..xx. ...xx"},
    {  5,   5,     0, 190, "...x... ..xxx.. .xxxxx. xxxxxxx .xxxxx. ..xxx.. ...x..."},
    {  0,  40,  0.5f,  10, "x*20"},
    {  0,  40, -0.5f,  10, "x*20"},
    {200, 160,     0,  60, "x..*5 .x.*5 ..x*5"},
    {200, 160,     0,  60, "..x*5 .x.*5 x..*5"},
    {300, 200,     0, 220, "x. .x x. .x x. .x x. .x"},
    {  0,   0,     0, 580, "x"},
    {120,   0,     0,  40, "x..x"},
    { 20, 200,     0, 100, "...x... ..x.x.. .x...x. x.....x"},
    { 35, 200,     0,  10, ".xx.... ....xx. ..xx... .....xx xx....."},
    {350,   0,     0, 170, "xx"},
    {230, 200,     0,   0, "..x .x. x..*4 .x. ..x .x. x..*4"},
    { 40, 200,     0,  30, ".x.... .....x x..... ....x."},
    {225,   0,     0,  10, ".x.*6 ...*3 x.x*6 ...*3 ..x*6"},
    {225,   0,     0,  10, ".x.*6 ...*3 x.x*6 ...*3 x..*6"},
}};
// clang-format on

constexpr int kChunkThatStartsAtTheRight = 8;
constexpr float kMediumHeight = 3840;
constexpr float kGreatHeight = 8640;

// Turns a length of the art into one of the layer: 20 pixels become dynamicValue(10).
float halved(float pixels) {
    return dynamicValue(pixels / 2);
}

}  // namespace

// Splits the text at blanks and unfolds the repeats: "x..*4" becomes four rows of "x..", and a
// word without a star one row. The id indexes the table directly, so it must be from 0 to 20.
std::vector<std::string> chunkRows(int id) {
    std::vector<std::string> rows;
    std::istringstream words{kChunks[id].matrix};
    for (std::string word; words >> word;) {
        const std::size_t star = word.find('*');
        rows.insert(rows.end(), star == std::string::npos ? 1 : std::stoi(word.substr(star + 1)),
                    word.substr(0, star));
    }
    return rows;
}

// The numbers drawn are positions in kChunks, so moving or inserting an entry there changes which
// patterns appear at which height.
int pickChunk(float height) {
    if (height < kMediumHeight) return createRandomInt(0, 5);
    // One time in several, an easier chunk stands in for the first of this height's own.
    const auto [easiest, first, last] = height < kGreatHeight ? std::array{0, 5, 11} : std::array{6, 11, 20};
    // At a height of 5000, usual is 5 to 11. If it is 5, easier takes its place, itself 0 to 5, so
    // in this band chunk 5 needs both draws to hit it.
    const int easier = createRandomInt(easiest, first);
    const int usual = createRandomInt(first, last);
    return usual == first ? easier : usual;
}

std::vector<Point> chunkItems(int id, float bottom, Size item) {
    const Chunk& chunk = kChunks[id];
    const int width = static_cast<int>(kMiniGameSizeDevice.width);
    const int leeway = static_cast<int>(halved(chunk.matrixRandomMax));
    // The half width keeps the whole first cell inside the field, as the points are the middles of
    // items. Chunk 8 starts at the right because each of its rows shifts to the left.
    const float left = id == kChunkThatStartsAtTheRight
                           ? createRandomInt(width - leeway, width) - item.width / 2
                           : createRandomInt(0, leeway) + item.width / 2;
    const Point nextCell{halved(chunk.matrixDisX) + item.width, 0};
    // A row rises by the item's height even where the gap is 0. Only chunks 7 and 8 also shift
    // sideways.
    const Point nextRow{halved(chunk.matrixDisOffX) * item.width, halved(chunk.matrixDisY) + item.height};

    std::vector<Point> items;
    Point rowStart{left, bottom};
    for (const std::string& row : chunkRows(id)) {
        for (std::size_t cell = 0; cell < row.size(); ++cell) {
            // A dot takes up a cell without an item, so a row of "..." adds height and nothing
            // else.
            if (row[cell] == 'x') items.push_back(rowStart + nextCell * static_cast<float>(cell));
        }
        rowStart += nextRow;
    }
    return items;
}

float gapAbove(float height) {
    // Eleven values can come up, 0 to 10: five of them give 80 and six give 160.
    if (height < kMediumHeight) return halved(createRandomInt(0, 10) < 5 ? 80 : 160);
    if (height < kGreatHeight) return halved(createRandomInt(0, 10) > 4 ? 160 : 200);
    // Twelve values in three equal parts: 0 to 3 give 220, 4 to 7 give 200, and 8 to 11 give 240.
    const int draw = createRandomInt(0, 11);
    return halved(draw < 4 ? 220 : draw > 7 ? 240 : 200);
}
