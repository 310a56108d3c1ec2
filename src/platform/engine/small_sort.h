#pragma once
// A stable sort for the short lists a frame reorders (cameras, canvases): std::stable_sort
// takes a heap buffer on every call, this sorts in place.

#include <algorithm>
#include <iterator>

namespace engine {

// Insertion sort: equal elements keep their order. Quadratic, so for lists of a few dozen.
template <class Iterator, class Less>
void StableSortInPlace(Iterator first, Iterator last, Less less) {
  for (Iterator next = first; next != last; ++next) {
    const Iterator at = std::upper_bound(first, next, *next, less);
    std::rotate(at, next, std::next(next));
  }
}

}  // namespace engine
