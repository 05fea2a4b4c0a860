/*
 * Tests the runtime's collector. Objects made by AllocateObject stay alive while a Root reaches
 * them, directly or through the pointers each object reports in MarkReferences, and
 * CollectUnreachable destroys the rest. Node counts its destructions in `destroyed`, and SetUp
 * collects leftovers and resets that count so each test counts only its own objects.
 */
#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>

#include "platform/runtime/array.h"
#include "platform/runtime/object.h"

namespace {

int destroyed = 0;

class Node : public Object {
 public:
  ~Node() override { ++destroyed; }
  // Reports both pointers even when they are null; the tests expect null ones to be skipped.
  void MarkReferences() const override {
    MarkReference(next);
    MarkReference(other);
  }
  Node* next = nullptr;
  Node* other = nullptr;
};

class CollectorTest : public testing::Test {
 protected:
  void SetUp() override {
    CollectUnreachable();
    destroyed = 0;
  }
};

TEST_F(CollectorTest, DestroysWhatNoRootReaches) {
  const int before = LiveObjectCount();
  AllocateObject<Node>();
  AllocateObject<Node>();
  CollectUnreachable();
  EXPECT_EQ(destroyed, 2);
  EXPECT_EQ(LiveObjectCount(), before);
}

TEST_F(CollectorTest, KeepsRootsAndWhatTheyMarkSkippingNulls) {
  Root<Node> head = AllocateObject<Node>();
  head->next = AllocateObject<Node>();
  head->next->next = AllocateObject<Node>();  // its own `other` stays null
  AllocateObject<Node>();                     // unreachable
  CollectUnreachable();
  // Only the unrooted node is destroyed; the chain of three stays alive.
  EXPECT_EQ(destroyed, 1);
  head = nullptr;
  CollectUnreachable();
  // Clearing the root frees the chain, for a total of 4.
  EXPECT_EQ(destroyed, 4);
}

TEST_F(CollectorTest, CollectsCyclesAndSurvivesLongChains) {
  {
    Root<Node> head = AllocateObject<Node>();
    Node* tail = head;
    // The chain is 200001 nodes deep, so marking must cope with that depth.
    for (int i = 0; i < 200000; ++i) tail = tail->next = AllocateObject<Node>();
    // The cycle is kept alive only through the root; once the root leaves scope, the whole cycle
    // is collected.
    tail->other = head;  // a cycle back to the root
    CollectUnreachable();
    EXPECT_EQ(destroyed, 0);
  }
  CollectUnreachable();
  EXPECT_EQ(destroyed, 200001);
}

TEST_F(CollectorTest, ArraysAreCollectedObjectsOfFixedLength) {
  Root<Array<int>> numbers = MakeIntArray(256);
  Root<Array<String>> names = MakeStringArray(32);
  EXPECT_EQ(numbers->Length(), 256);
  EXPECT_EQ((*numbers)[255], 0);
  // New string array entries are empty.
  EXPECT_EQ((*names)[31].Length(), 0);
  (*names)[1] = MakeString("lead");
  CollectUnreachable();
  // A string stored in a rooted array survives collection.
  EXPECT_EQ((*names)[1].ToBytes(), "lead");
}

// A derived constructor that throws after Object's has run.
class FailingNode : public Node {
 public:
  FailingNode() { throw std::bad_alloc(); }
};

TEST_F(CollectorTest, AnObjectWhoseConstructorThrowsIsNeverCollected) {
  const struct {
    const char* what;
    std::function<void()> allocate;
  } cases[] = {
      {"a derived constructor", [] { AllocateObject<FailingNode>(); }},
      {"an array of negative length", [] { MakeIntArray(-1); }},
  };
  for (const auto& failing : cases) {
    SCOPED_TRACE(failing.what);
    const int before = LiveObjectCount();
    EXPECT_ANY_THROW(failing.allocate());
    // A failed allocation adds nothing to the live count.
    EXPECT_EQ(LiveObjectCount(), before);
    AllocateObject<Node>();
    CollectUnreachable();  // would delete the half-made object a second time
    EXPECT_EQ(LiveObjectCount(), before);
  }
}

}  // namespace
