#pragma once
// Collected objects: a small mark-and-sweep collector.
//
//   class c_Thing : public Object {
//     void MarkReferences() const override { MarkReference(other); }
//     c_Other* other = nullptr;
//   };
//   Root<c_Thing> thing;                 // program-wide reference: a root
//   thing = AllocateObject<c_Thing>();
//   CollectUnreachable();                // destroys what no root reaches
//
// Objects are made with AllocateObject and never deleted by hand; the
// collector takes an object only once its constructor has finished, so one
// that throws is simply gone. A collection
// marks from the roots (every live Root and every registered root marker) and
// destroys the rest through their virtual destructors. The platform collects
// only between its calls into the application, so references held in local
// variables during a call need no rooting; tests that collect must root what
// they keep. Strings are counted values, never marked. Objects still held
// when the program ends are not destroyed: their destructors call into the
// sound system and the canvas, which may be gone by then, so each device is
// closed by its own owner and the memory goes with the process.

#include <memory>
#include <utility>

class Object {
 public:
  Object() = default;
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // Calls MarkReference on every object reference this object holds.
  virtual void MarkReferences() const {}

 private:
  friend class Collector;
  friend void MarkReference(const Object* object);
  mutable bool marked_ = false;
};

void MarkReference(const Object* object);  // a null reference is skipped

// Hands a fully constructed object to the collector (deleting it if that fails).
void AdoptObject(std::unique_ptr<Object> object);

template <class T, class... Args>
T* AllocateObject(Args&&... args) {
  auto object = std::make_unique<T>(std::forward<Args>(args)...);
  T* pointer = object.get();
  AdoptObject(std::move(object));
  return pointer;
}

// Destroys every object that no root reaches.
void CollectUnreachable();
// How many collected objects exist: for tests and diagnostics.
int LiveObjectCount();

// Something outside the object graph that holds references (a playing channel,
// the registered application) marks them through a root marker.
using RootMarker = void (*)();
void AddRootMarker(RootMarker marker);

class RootBase {
 protected:
  RootBase();
  ~RootBase();
  RootBase(const RootBase&) = delete;
  RootBase& operator=(const RootBase&) = delete;
  const Object* object_ = nullptr;

 private:
  friend class Collector;
  RootBase* previous_;
  RootBase* next_;
};

// A reference that keeps its object alive: program-wide state and test locals.
template <class T>
class Root : public RootBase {
 public:
  Root() = default;
  Root(T* object) { Set(object); }  // NOLINT: a root reads as the pointer it holds
  Root& operator=(T* object) {
    Set(object);
    return *this;
  }
  T* get() const { return pointer_; }
  operator T*() const { return pointer_; }  // NOLINT
  T* operator->() const { return pointer_; }

 private:
  void Set(T* object) {
    pointer_ = object;
    object_ = object;
  }
  T* pointer_ = nullptr;
};
