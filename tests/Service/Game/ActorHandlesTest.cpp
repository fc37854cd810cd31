// The registry of actor lives: a handle resolves while its life lasts and never after, also
// once its slot or its node serves a new life; handles of different lives never compare equal;
// and the checked builds stop loudly where a released slot's pointer would be handed out.
#include "Service/Game/ActorHandles.h"

#include <gtest/gtest.h>

#include <vector>

#include "Service/Game/ActorLife.h"
#include "Service/Game/ActorRef.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace {

// A node with a life, reused the way a pool reuses a sprite.
class PooledProbe : public engine::Node, public ActorLife {
 public:
  PooledProbe() { startLife(*this); }
  void reuse() { startLife(*this); }
};

class ActorHandlesTest : public ::testing::Test {
 protected:
  ActorHandles handles;
  engine::RefPtr<engine::Node> firstNode{engine::Node::create()};
  engine::RefPtr<engine::Node> secondNode{engine::Node::create()};
  engine::Node& first = *firstNode;
  engine::Node& second = *secondNode;
};

TEST_F(ActorHandlesTest, AHandleResolvesUntilItsLifeEndsAndNeverAgain) {
  const ActorHandle firstLife = handles.acquire(first);
  EXPECT_FALSE(firstLife.isNull());
  EXPECT_EQ(handles.resolve(firstLife), &first);
  EXPECT_EQ(handles.liveCount(), 1u);

  EXPECT_TRUE(handles.release(firstLife));
  EXPECT_EQ(handles.resolve(firstLife), nullptr);
  EXPECT_FALSE(handles.release(firstLife)) << "a life ends once";
  EXPECT_EQ(handles.liveCount(), 0u);

  // The free slot serves the next life, of another node: the old handle stays stale.
  const ActorHandle nextLife = handles.acquire(second);
  EXPECT_EQ(nextLife.index, firstLife.index);
  EXPECT_EQ(handles.resolve(nextLife), &second);
  EXPECT_EQ(handles.resolve(firstLife), nullptr);
  EXPECT_FALSE(handles.release(firstLife));
  EXPECT_EQ(handles.resolve(nextLife), &second) << "a stale release ends nobody's life";
}

TEST_F(ActorHandlesTest, HandlesNamingNoLifeResolveToNothing) {
  const ActorHandle live = handles.acquire(first);
  const ActorHandle cases[] = {
      ActorHandle{},                                 // the null handle
      ActorHandle{live.index + 1, live.generation},  // no such slot
      ActorHandle{live.index, live.generation + 7},  // a generation the slot never had
  };
  for (const ActorHandle& handle : cases) {
    EXPECT_EQ(handles.resolve(handle), nullptr) << handle.index << "/" << handle.generation;
    EXPECT_FALSE(handles.release(handle));
  }
  EXPECT_EQ(handles.resolve(live), &first);
}

TEST_F(ActorHandlesTest, HandlesOfDifferentLivesNeverCompareEqual) {
  // Lives of two nodes over few slots, in the orders a battle ends them: each slot is reused
  // many times, by either node.
  std::vector<ActorHandle> lives;
  for (int round = 0; round < 50; ++round) {
    const ActorHandle a = handles.acquire(round % 2 ? first : second);
    const ActorHandle b = handles.acquire(round % 2 ? second : first);
    lives.push_back(a);
    lives.push_back(b);
    ASSERT_TRUE(handles.release(round % 3 ? a : b));
    if (round % 5 == 0) {
      const ActorHandle c = handles.acquire(first);
      lives.push_back(c);
      ASSERT_TRUE(handles.release(c));
    }
    ASSERT_TRUE(handles.release(round % 3 ? b : a));
  }
  for (std::size_t i = 0; i < lives.size(); ++i) {
    for (std::size_t j = i + 1; j < lives.size(); ++j)
      ASSERT_NE(lives[i], lives[j]) << "lives " << i << " and " << j;
  }
  for (const ActorHandle& ended : lives) EXPECT_EQ(handles.resolve(ended), nullptr);
}

TEST_F(ActorHandlesTest, ATypedHandleResolvesToItsActor) {
  auto probe = engine::makeRef<PooledProbe>();
  const engine::Handle<PooledProbe> handle = handleOf(probe.get());
  EXPECT_EQ(ActorHandles::getInstance().resolve(handle), probe.get());
  EXPECT_TRUE(handleOf<PooledProbe>(nullptr).isNull());
}

TEST_F(ActorHandlesTest, AnActorsLifeEndsWhenItIsReusedReleasedOrDestroyed) {
  const ActorHandles& registry = ActorHandles::getInstance();
  auto probe = engine::makeRef<PooledProbe>();
  const ActorHandle made = probe->getActorHandle();
  probe->reuse();
  const ActorHandle reused = probe->getActorHandle();
  EXPECT_NE(made, reused);
  EXPECT_EQ(registry.resolve(made), nullptr);
  EXPECT_EQ(registry.resolve(reused), probe.get());

  probe->endLife();
  EXPECT_TRUE(probe->getActorHandle().isNull()) << "between lives it has no handle";
  EXPECT_EQ(registry.resolve(reused), nullptr);
  probe->endLife();  // nothing to end

  probe->reuse();
  const ActorHandle last = probe->getActorHandle();
  probe = nullptr;
  EXPECT_EQ(registry.resolve(last), nullptr) << "a destroyed actor's life has ended";
}

TEST_F(ActorHandlesTest, AnActorRefFollowsTheLifeAndHoldsAPlainNode) {
  auto probe = engine::makeRef<PooledProbe>();
  const ActorRef toActor(probe.get());
  EXPECT_EQ(toActor.get(), probe.get());
  EXPECT_EQ(probe->getReferenceCount(), 1u) << "an actor is kept by handle alone";
  probe->reuse();
  EXPECT_EQ(toActor.get(), nullptr);
  probe->endLife();
  EXPECT_EQ(ActorRef(probe.get()).get(), nullptr) << "an actor between lives is kept as null";

  engine::RefPtr<engine::Node> plain = engine::Node::create();
  ActorRef toPlain(plain.get());
  EXPECT_EQ(plain->getReferenceCount(), 3u);  // ours, the autorelease, the ref's
  EXPECT_EQ(toPlain.get(), plain.get());
  toPlain.reset();
  EXPECT_EQ(toPlain.get(), nullptr);
  EXPECT_EQ(plain->getReferenceCount(), 2u);
}

using ActorHandlesDeathTest = ActorHandlesTest;

TEST_F(ActorHandlesDeathTest, AReleasedSlotsPointerIsNeverHandedOut) {
  const ActorHandle life = handles.acquire(first);
  ASSERT_TRUE(handles.release(life));
  // What no life was given: the released slot at the generation it holds now.
  const ActorHandle intoTheReleasedSlot{life.index, life.generation + 1};
  if (ActorHandles::kPoisonsReleasedSlots) {
    // The calls die before they answer.
    EXPECT_DEATH(static_cast<void>(handles.resolve(intoTheReleasedSlot)), "names a released slot");
    EXPECT_DEATH(static_cast<void>(handles.release(intoTheReleasedSlot)), "names a released slot");
  } else {
    EXPECT_EQ(handles.resolve(intoTheReleasedSlot), nullptr);
    EXPECT_FALSE(handles.release(intoTheReleasedSlot));
  }
  // Once a life has the slot, that handle is its handle.
  EXPECT_EQ(handles.acquire(second), intoTheReleasedSlot);
  EXPECT_EQ(handles.resolve(intoTheReleasedSlot), &second);
}

}  // namespace
