#pragma once
// Immutable text of 16-bit units with shared, reference-counted storage.
//
//   String title = MakeString("Neon Rise");
//   String line = ConcatStrings(MakeString(" now playing... "), title);
//   String first = SliceString(line, 0, 1);    // " "
//   bool same = StringsEqual(first, MakeString(" "));
//
// Copies share storage; all empty strings share one value, and so do the
// one-unit strings of units 0 to 255, so slicing single characters never
// allocates. Build long texts with StringBuilder, which is linear in the
// units it produces; repeated ConcatStrings onto a growing text is not.
// Single-threaded: the counts are plain ints.

#include <string>
#include <string_view>

class String {
 public:
  String() noexcept;
  String(const String& other) noexcept;
  String(String&& other) noexcept;
  String& operator=(const String& other) noexcept;
  String& operator=(String&& other) noexcept;
  ~String();

  int Length() const noexcept;
  const char16_t* Units() const noexcept;
  std::u16string_view View() const noexcept { return {Units(), static_cast<size_t>(Length())}; }
  // Each unit narrowed to its low byte: for logs and file names, which the system keeps in ASCII.
  std::string ToBytes() const;

  struct Storage;  // opaque outside string.cpp

 private:
  explicit String(Storage* storage) noexcept : storage_(storage) {}
  static Storage* Allocate(int length);
  Storage* storage_;

  friend String MakeString(std::u16string_view units);
  friend String SliceString(const String& text, int from, int to);
  friend class StringBuilder;
};

// Each byte becomes one unit of the same value (0 to 255).
String MakeString(std::string_view bytes);
String MakeString(std::u16string_view units);
String ConcatStrings(const String& first, const String& second);
// Units from..to-1. A negative index counts from the end; both ends are clamped
// to 0..length; `to` before `from` gives the empty string.
String SliceString(const String& text, int from, int to);
// Same length and the same units in the same order; no case folding.
bool StringsEqual(const String& a, const String& b);
int StringLength(const String& text);
// The unit at index as 0..65535; an index outside the text reads as 0.
int CharCodeAt(const String& text, int index);
// atoi's reading of at most the first 63 units, each narrowed to its low byte:
// leading white space, an optional sign, decimal digits up to the first other
// character; no digits give 0. A value beyond the int range saturates to
// INT_MAX or INT_MIN, the same on every build.
int ParseInteger(const String& text);

// Builds in the storage of the String it returns, so a text is never held twice.
class StringBuilder {
 public:
  explicit StringBuilder(int capacity = 0);
  ~StringBuilder();
  StringBuilder(const StringBuilder&) = delete;
  StringBuilder& operator=(const StringBuilder&) = delete;

  void Append(const String& text);
  void Append(char16_t unit, int count = 1);
  // Keeps the first length units (all of them when there are fewer).
  void Truncate(int length) noexcept;
  int Length() const noexcept { return length_; }
  // Returns the text built so far and leaves the builder empty.
  String Build();

 private:
  // Room for at least length units; the capacity at least doubles, so appending is linear.
  void Reserve(size_t length);

  String::Storage* storage_ = nullptr;  // null while the capacity is 0
  int length_ = 0;
  int capacity_ = 0;
};
