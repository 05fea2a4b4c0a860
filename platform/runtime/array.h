#pragma once
// Fixed-length arrays, created once as collected objects.
//
//   Array<int>* order = MakeIntArray(256);
//   (*order)[3] = 7;
//
// Elements are read and written without a bounds test: callers keep their
// indices within Length().

#include <vector>

#include "platform/runtime/object.h"
#include "platform/runtime/string.h"

template <class T>
class Array : public Object {
 public:
  explicit Array(int length) : elements_(static_cast<size_t>(length)) {}
  int Length() const { return static_cast<int>(elements_.size()); }
  T& operator[](int index) { return elements_[static_cast<size_t>(index)]; }
  const T& operator[](int index) const { return elements_[static_cast<size_t>(index)]; }

 private:
  std::vector<T> elements_;
};

inline Array<int>* MakeIntArray(int length) { return AllocateObject<Array<int>>(length); }
inline Array<String>* MakeStringArray(int length) { return AllocateObject<Array<String>>(length); }
