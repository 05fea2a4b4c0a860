/*
 * Keeps one process-wide collector that owns every adopted object through a list of raw pointers,
 * links live roots into a doubly linked list, and holds the registered root markers. Collect marks
 * from the roots and markers, then drains a gray stack by calling each object's MarkReferences,
 * which comes back in through MarkReference. It then deletes the unmarked objects and clears the
 * marks on the survivors for the next cycle.
 */
#include "platform/runtime/object.h"

#include <vector>

class Collector {
 public:
  // Never destroyed, so that roots and objects may outlive every static
  // destructor, whatever order the program's files are torn down in.
  static Collector& Instance() {
    static Collector* const collector = new Collector;
    return *collector;
  }

  // The pointer is stored before release, so if push_back throws, the unique_ptr still owns the
  // object and deletes it.
  void Add(std::unique_ptr<Object> object) {
    objects_.push_back(object.get());
    object.release();
  }
  void AddRoot(RootBase* root) {
    root->previous_ = nullptr;
    root->next_ = firstRoot_;
    if (firstRoot_) firstRoot_->previous_ = root;
    firstRoot_ = root;
  }
  // Unlinks in constant time; a root at the head has no previous, so the head pointer itself is
  // rewritten.
  void RemoveRoot(RootBase* root) {
    (root->previous_ ? root->previous_->next_ : firstRoot_) = root->next_;
    if (root->next_) root->next_->previous_ = root->previous_;
  }
  void AddMarker(RootMarker marker) { markers_.push_back(marker); }

  void Mark(const Object* object) {
    // An object already marked is skipped, so shared objects and cycles are pushed once per
    // collection.
    if (object && !object->marked_) {
      object->marked_ = true;
      gray_.push_back(object);
    }
  }

  void Collect() {
    for (RootBase* root = firstRoot_; root; root = root->next_) Mark(root->object_);
    for (RootMarker marker : markers_) marker();
    // An explicit stack rather than recursion: long chains cannot overflow it.
    while (!gray_.empty()) {
      const Object* object = gray_.back();
      gray_.pop_back();
      object->MarkReferences();
    }
    std::vector<Object*> survivors;
    std::vector<Object*> condemned;
    for (Object* object : objects_) {
      (object->marked_ ? survivors : condemned).push_back(object);
      // Clearing here means the next Collect starts with every object unmarked.
      object->marked_ = false;
    }
    objects_.swap(survivors);
    // Deletion comes after the swap, so objects_ already holds only survivors while the
    // destructors run.
    for (Object* object : condemned) delete object;
  }

  int Count() const { return static_cast<int>(objects_.size()); }

 private:
  RootBase* firstRoot_ = nullptr;
  std::vector<Object*> objects_;
  std::vector<const Object*> gray_;
  std::vector<RootMarker> markers_;
};

Object::~Object() = default;

void AdoptObject(std::unique_ptr<Object> object) { Collector::Instance().Add(std::move(object)); }

void MarkReference(const Object* object) { Collector::Instance().Mark(object); }
void CollectUnreachable() { Collector::Instance().Collect(); }
int LiveObjectCount() { return Collector::Instance().Count(); }
void AddRootMarker(RootMarker marker) { Collector::Instance().AddMarker(marker); }

RootBase::RootBase() : previous_(nullptr), next_(nullptr) { Collector::Instance().AddRoot(this); }
RootBase::~RootBase() { Collector::Instance().RemoveRoot(this); }
