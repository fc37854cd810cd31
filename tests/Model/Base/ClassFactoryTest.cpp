/*
 * Checks a registry that turns class names into objects through creator functions. One group of
 * tests registers creators under made-up names and looks at what the factory then answers for
 * them, including refused and failing creators. The other compares the registry as it stands after
 * loading with the name lists of registry_test, in both directions: listed names must be
 * registered, and registered names must be listed or belong to the sample classes. That comparison
 * needs a process in which no test has registered a name, because the factory is one shared
 * instance.
 */
#include "Model/Base/ClassFactory.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Model/Base/LoadTimeClassNames.h"
#include "Model/Base/SampleRecords.h"
#include "Model/Net/ArrayBaseNet.h"
#include "engine/base/AutoreleasePool.h"
#include "support/TestEnvironment.h"

namespace {

// A void pointer carries no type, so the object is converted to its Ref base first; that fixes
// which address the factory receives, even if a class has several bases.
void* makeNested(const std::string&) {
  return static_cast<engine::Ref*>(new SampleNested());
}
void* makeConfig(const std::string&) {
  return static_cast<engine::Ref*>(new SampleConfigInfo());
}
// Stands for a creator that is registered properly but cannot make its object.
void* makeNothing(const std::string&) {
  return nullptr;
}

// Objects made in a test belong to the autorelease pool, so clearing it afterwards frees them.
// Registered names are not taken back, which is why the tests use different ones.
class ClassFactoryTest : public ::testing::Test {
 protected:
  void TearDown() override { engine::AutoreleasePool::getInstance()->clear(); }
  ClassFactory* factory_ = ClassFactory::getInstance();
};

TEST_F(ClassFactoryTest, AnUnknownNameAnswersNullWithoutAMessage) {
  testing_support::LogCapture log;
  EXPECT_EQ(factory_->getClassByName<ModelBase>("NoSuchClass"), nullptr);
  EXPECT_FALSE(factory_->isRegistered("NoSuchClass"));
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(ClassFactoryTest, TheFirstRegistrationOfANameWins) {
  // The two creators make different classes, so the class name of the result tells which of them
  // ran.
  factory_->registClass("TwiceRegistered", &makeNested);
  factory_->registClass("TwiceRegistered", &makeConfig);
  auto* made = factory_->getClassByName<ModelBase>("TwiceRegistered");
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->getClassName(), "SampleNested");
}

TEST_F(ClassFactoryTest, ObjectsComeOutAutoreleasedWithOneReference) {
  auto* made = factory_->getClassByName<ModelBase>("SampleRecord");
  ASSERT_NE(made, nullptr);
  // The single reference is the pool's. A caller that wants to keep the object beyond the next
  // clearing has to retain it.
  EXPECT_EQ(made->getReferenceCount(), 1u);
  EXPECT_TRUE(engine::AutoreleasePool::getInstance()->contains(made));
}

TEST_F(ClassFactoryTest, ACreatorThatFailsAnswersNull) {
  factory_->registClass("FailingCreator", &makeNothing);
  EXPECT_EQ(factory_->getClassByName<ModelBase>("FailingCreator"), nullptr);
}

TEST_F(ClassFactoryTest, ANullCreatorIsRefusedSoALaterOneCanTakeTheName) {
  testing_support::LogCapture log;
  // Announced before the call that logs it, as the refusal of a null creator is reported as an
  // error.
  testing_support::expectErrorLog("no creator for \"LateCreator\"");
  factory_->registClass("LateCreator", nullptr);
  EXPECT_FALSE(factory_->isRegistered("LateCreator"));
  EXPECT_TRUE(log.contains("LateCreator"));
  // Works only because the refusal left no entry behind: the first registration of a name wins, so
  // a stored null would have blocked this creator for good.
  factory_->registClass("LateCreator", &makeConfig);
  auto* made = factory_->getClassByName<ModelBase>("LateCreator");
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->getClassName(), "SampleConfigInfo");
}

TEST_F(ClassFactoryTest, TheRegistryHoldsEveryRegisteredClassUnderItsClazz) {
  for (const std::string& name :
       {ModelBase::CLAZZ, SampleRecord::CLAZZ, SampleNested::CLAZZ, SampleConfigInfo::CLAZZ}) {
    EXPECT_TRUE(factory_->isRegistered(name)) << name;
    EXPECT_EQ(factory_->getRegistry().count(name), 1u) << name;
  }
}

// The registry as the library's load left it: every test runs in a process of its own, so no
// test has registered anything yet.
class LoadTimeRegistryTest : public ClassFactoryTest {};

TEST_F(LoadTimeRegistryTest, EveryNameOfTheClassesBuiltIsRegistered) {
  for (const registry_test::NameGroup& group : registry_test::builtGroups()) {
    for (const std::string& name : group.names) {
      EXPECT_TRUE(factory_->isRegistered(name)) << group.what << ": " << name;
    }
  }
}

TEST_F(LoadTimeRegistryTest, ARecordMadeByNameAnswersThatNameAsItsClass) {
  // The groups hold battle sprites as well, which are no records: each name makes an object,
  // and a record answers its name (every server list answers the one list class).
  for (const registry_test::NameGroup& group : registry_test::builtGroups()) {
    for (const std::string& name : group.names) {
      // Asks for the common base Ref, because a listed name may make a sprite that is no
      // ModelBase.
      auto* made = factory_->getClassByName<engine::Ref>(name);
      ASSERT_NE(made, nullptr) << name;
      // Searching backwards from position 0 can match at the start alone, so this tests whether
      // the name begins with the list prefix.
      const bool list = name.rfind(ArrayBaseNet::kNamePrefix, 0) == 0;
      // Gives null for objects that are no records, which are then checked for nothing but having
      // been made.
      if (const auto* record = dynamic_cast<const ModelBase*>(made)) {
        EXPECT_EQ(record->getClassName(), list ? ArrayBaseNet::CLAZZ : name);
      }
    }
  }
}

TEST_F(LoadTimeRegistryTest, NoNameOutsideTheKnownClassesIsRegistered) {
  // The sample classes register themselves too but are in no group, so they are added by hand.
  std::set<std::string> known = {SampleNested::CLAZZ, SampleConfigInfo::CLAZZ, SampleRecord::CLAZZ,
                                 SampleTree::CLAZZ, SampleOther::CLAZZ};
  for (const registry_test::NameGroup& group : registry_test::builtGroups())
    known.insert(group.names.begin(), group.names.end());
  for (const auto& entry : factory_->getRegistry()) {
    EXPECT_EQ(known.count(entry.first), 1u) << "unexpected name \"" << entry.first << "\"";
  }
}

TEST_F(LoadTimeRegistryTest, TheLibraryRegistersTwoHundredAndFortyNames) {
  // A set counts a name once even if two groups list it. Adding or removing a registered class
  // means changing its group and the total below.
  std::set<std::string> names;
  for (const registry_test::NameGroup& group : registry_test::builtGroups())
    names.insert(group.names.begin(), group.names.end());
  EXPECT_EQ(names.size(), 240u);
}

TEST_F(LoadTimeRegistryTest, ThePrefixesOfPerRowNamesAreNotRegistered) {
  // These keys are only the beginnings of names completed for each row; a bare key must find
  // nothing.
  for (const std::string& key : registry_test::baseKeys()) {
    EXPECT_FALSE(factory_->isRegistered(key)) << key;
  }
}

}  // namespace
