// One instance of a class for the whole process, made on first use.
#pragma once

template <class T>
struct LWSingleton {
    static T& instance() {
        static T one;
        return one;
    }
};
