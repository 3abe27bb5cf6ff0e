// The catalogue of colouring books. The package does not hold their pictures.
#include "Classes/draw/ResourcesLoader.h"

namespace PalvokDraw {
namespace {

constexpr int kCardsInABook = 8;

/// A book of type 0 names its cards' files by stems; one of type 1 has a folder for each card.
struct Shelf {
    const char* name;
    int type;
    const char* folder;
    const char* framesPrefix = "";
    const char* maskPrefix = "";
    const char* grayPrefix = "";
    // A book of type 1 gives only its first three values, so these stay null; filesOf must branch
    // on the type before it reads them.
    std::array<const char*, kCardsInABook> stems = {};
};

constexpr Shelf kShelves[] = {
    {"Cars", 0, "cars", "car", "car_", "c", {"1-1", "3-1", "3-4", "4-2", "5-1", "5-2", "5-5", "6-3"}},
    {"Girls", 0, "girls", "girl", "girl_", "gz", {"2-4", "2-3", "2-2", "2-1", "1-5", "1-4", "1-3", "1-2"}},
    {"Dogs", 0, "dogs", "g", "dog_", "g", {"1-2", "1-4", "2-5", "3-3", "3-5", "4-3", "5-2", "6-1"}},
    {"Cats", 1, "cat"},
    {"Kids", 1, "kids"},
    {"Animals", 1, "animals"},
    {"Fruits", 1, "fruits"},
};

/// The frames, the mask and the grey picture.
std::array<std::string, 3> filesOf(const Shelf& shelf, int cardId) {
    if (shelf.type == 1) {
        return {fmt::format("{}/frames.plist", cardId), fmt::format("{}/x.png", cardId),
                fmt::format("{}/g.png", cardId)};
    }
    // Card ids count from 1, the array from 0. Card 2 of Cars has the stem 3-1, which gives
    // frames/car3-1.plist, mask/car_3_1.plist and gray/c3-1-bottom.png. The mask takes only the
    // first and last character, so both numbers of a stem must stay single digits.
    const std::string stem = shelf.stems[cardId - 1];
    return {fmt::format("frames/{}{}.plist", shelf.framesPrefix, stem),
            fmt::format("mask/{}{}_{}.plist", shelf.maskPrefix, stem.front(), stem.back()),
            fmt::format("gray/{}{}-bottom.png", shelf.grayPrefix, stem)};
}

}  // namespace

std::vector<Book> ResourcesLoader::makeBooks() {
    std::vector<Book> books;
    for (const Shelf& shelf : kShelves) {
        // Read before the new book goes in, so ids run from 1 in the order of kShelves. Cover and
        // thumbnail paths are built from them: moving a shelf points its book at other pictures.
        const int id = static_cast<int>(books.size()) + 1;
        // The reference holds through the round, as the vector grows only when the next one
        // starts.
        Book& book = books.emplace_back(id, shelf.name, fmt::format("coloring/book/book_{}.png", id));
        const std::string folder = fmt::format("ColoringRes/{}/", shelf.folder);
        for (int cardId = 1; cardId <= kCardsInABook; ++cardId) {
            const auto [frames, mask, gray] = filesOf(shelf, cardId);
            book.cards.push_back({id, cardId, shelf.type, fmt::format("coloring/card/{}/{}.png", id, cardId),
                                  folder + frames, package().path(folder + mask),
                                  package().path(folder + gray)});
        }
    }
    return books;
}

}  // namespace PalvokDraw
