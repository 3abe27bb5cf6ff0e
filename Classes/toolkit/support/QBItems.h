// A numbered family of item pictures, for the catalogue in QBResources.h.
#pragma once

#include <string>

class QBItems {
public:
    /// `fileNameFormat` is in printf style: the prefix, if the family has one, then one or two numbers.
    QBItems(int indexFirst, int count, std::string fileNameFormat, std::string prefixTrue = "",
            std::string prefixFalse = "", int middleIndexFirst = -1, int middleIndexLast = -1);

    int getIndexFirst() const { return indexFirst; }
    int getIndexLast() const { return indexFirst + count - 1; }
    int getMiddleIndexFirst() const { return middleIndexFirst; }
    int getMiddleIndexLast() const { return middleIndexLast; }
    bool isMiddleIndexable() const { return middleIndexFirst >= 0 && middleIndexFirst < middleIndexLast; }

    /// The flag chooses the prefix. Empty when the format wants other arguments than these.
    std::string getFileName(int index, bool flag) const;
    std::string getFileName(int first, int second, bool flag) const;

private:
    template <class... Numbers>
    std::string fileName(bool flag, Numbers... numbers) const;

    int indexFirst;
    int count;
    std::string fileNameFormat;
    std::string prefixTrue;
    std::string prefixFalse;
    int middleIndexFirst;
    int middleIndexLast;
};
