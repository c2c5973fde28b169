#pragma once
// The park's records are values whose arrays are shared: a copy of a record sees and
// changes the same array. Null is an absent array.

#include <memory>
#include <vector>

template <class T>
using SharedArray = std::shared_ptr<std::vector<T>>;

template <class T>
SharedArray<T> MakeArray(size_t count = 0) {
    return std::make_shared<std::vector<T>>(count);
}

template <class T>
SharedArray<T> MakeArray(std::initializer_list<T> items) {
    return std::make_shared<std::vector<T>>(items);
}

template <class T>
size_t Length(const SharedArray<T>& a) {
    return a ? a->size() : 0;
}
