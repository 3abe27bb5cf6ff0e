// The drawing module's fixed data: pen colours, stamps, and a colouring-book catalogue that no screen
// shows at present.
#pragma once

#include "Classes/Prelude.h"
#include "Classes/draw/LWSingleton.h"

namespace PalvokDraw {

struct NormalPenFile {
    Color color;
};
using LightPenFile = NormalPenFile;
using ChalkPenFile = NormalPenFile;

struct DoubleColorPenFile {
    Color outsideColor;
    Color insideColor;
};

struct StampFile {
    std::string fileName;  ///< a frame of the stamps' sheet
};

struct Card {
    int bookId;
    int cardId;
    int type;
    std::string thumb;
    std::string frames;
    std::string mask;  ///< this and the next are full paths
    std::string gray;
};

struct Book {
    int id;
    std::string name;
    std::string cover;
    std::vector<Card> cards;
};

class ResourcesLoader {
public:
    ResourcesLoader();

    const std::vector<Color>& getUsedColors() const { return usedColors; }
    const std::vector<DoubleColorPenFile>& getDoubleColors() const { return doubleColors; }
    const std::vector<NormalPenFile>& getNormalPenFiles() const { return penFiles; }
    const std::vector<LightPenFile>& getLightPenFiles() const { return penFiles; }
    const std::vector<ChalkPenFile>& getChalkPenFiles() const { return penFiles; }
    const std::vector<DoubleColorPenFile>& getDoubleColorPenFiles() const { return doubleColors; }
    const std::vector<StampFile>& getStampFiles() const { return stampFiles; }
    const std::vector<Book>& getBooks() const { return books; }

    /// A colour of the rainbow, never the same twice running.
    const Color& randomColor();

private:
    static std::vector<Book> makeBooks();

    std::vector<Color> usedColors;
    std::vector<DoubleColorPenFile> doubleColors;
    std::vector<NormalPenFile> penFiles;
    std::vector<StampFile> stampFiles;
    std::vector<Book> books = makeBooks();
    std::size_t lastRandomIndex = 0;
};

inline ResourcesLoader& resources() {
    return LWSingleton<ResourcesLoader>::instance();
}

}  // namespace PalvokDraw
