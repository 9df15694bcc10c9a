/*
 * Checks both directions of the bridge between the game and native code. Calls out find a class
 * and a static method by name, pass their arguments as text and return at once. Messages back name
 * an object and a method, wait in a queue and are handed to a receiver component when the world
 * steps. The fixture registers a fake class whose show method answers with such a message, so one
 * test can follow the whole round trip.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/native/NativeBridge.h"
#include "tests/support/TestWorld.h"

using Engine::LogCapture;
using Engine::LogLevel;
using Engine::NativeArgs;
using Engine::NativeBridge;
using Engine::NativeRegistry;

namespace {

// Records what it is sent, and whether it came while the world was running a frame. The names
// registered in OnCreate are the ones a message must give; a handler may be a member function or a
// lambda.
class Receiver : public Engine::Component, public Engine::MessageReceiver {
 public:
  std::vector<std::string> got;
  bool inFrame = false;

 protected:
  void OnCreate() override {
    RegisterMessage("MessageHandler", &Receiver::MessageHandler);
    RegisterMessage("Explode", [](const std::string&) { throw std::runtime_error("bad reply"); });
  }

 private:
  void MessageHandler(const std::string& message) {
    got.push_back(message);
    inFrame = gameObject().world().InFrame();
  }
};

class NativeBridgeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    NativeBridge::RegisterClass("com.example.Sdk")
        .AddStatic("echo",
                   [](const NativeArgs& args) {
                     // Each argument is followed by a bar, the last one too, so the result shows
                     // both the text form and the number of arguments.
                     std::string joined;
                     for (const auto& a : args) joined += a + "|";
                     return joined;
                   })
        .AddStatic("isLoaded", [](const NativeArgs&) { return std::string("true"); })
        .AddStaticVoid("show", [this](const NativeArgs& args) {
          ++shows;
          // The native side replies by message to the object and method it was given.
          t.world().Service<NativeRegistry>().SendMessage(args.at(0), args.at(1), "ad_closed");
        });
  }
  // Declared before t, so the capture is in place while the world is built and is still there when
  // it is torn down.
  LogCapture log;
  int shows = 0;
  Testing::TestWorld t;
};

TEST_F(NativeBridgeTest, StaticCallsPassPlainArgumentsAsText) {
  EXPECT_EQ(NativeBridge::CallStaticString("com.example.Sdk", "echo",
                                           {"token", true, false, 42, std::int64_t{30000}, 0.5f, -1.25}),
            "token|true|false|42|30000|0.5|-1.25|");
  EXPECT_TRUE(NativeBridge::CallStaticBool("com.example.Sdk", "isLoaded"));
  // echo answers "x|", and text other than "true" counts as false.
  EXPECT_FALSE(NativeBridge::CallStaticBool("com.example.Sdk", "echo", {"x"}));
}

TEST_F(NativeBridgeTest, UnknownClassOrMethodDoesNothingAndWarns) {
  EXPECT_EQ(NativeBridge::CallStaticString("com.example.Missing", "echo", {"a"}), "");
  // The class is known here and only the method is missing, which gives a warning of its own.
  EXPECT_FALSE(NativeBridge::CallStaticBool("com.example.Sdk", "missing"));
  NativeBridge::CallStatic("com.example.Missing", "show");
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Native class com.example.Missing is not available"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Native class com.example.Sdk has no static method missing"));
}

TEST_F(NativeBridgeTest, ReplyReachesTheNamedObjectInALaterFrame) {
  auto* receiver = Engine::GameObject::Create("SdkObject")->AddComponent<Receiver>();
  NativeBridge::CallStatic("com.example.Sdk", "show", {"SdkObject", "MessageHandler"});
  EXPECT_EQ(shows, 1);
  // show has already run and sent its reply, yet nothing is delivered inside the call. The first
  // step delivers it, and the second must not do so again.
  EXPECT_TRUE(receiver->got.empty());
  t.Step();
  EXPECT_EQ(receiver->got, (std::vector<std::string>{"ad_closed"}));
  EXPECT_TRUE(receiver->inFrame);
  t.Step();
  EXPECT_EQ(receiver->got.size(), 1u);
}

TEST_F(NativeBridgeTest, MessageSentDuringAFrameWaitsForTheNextOne) {
  auto* receiver = Engine::GameObject::Create("SdkObject")->AddComponent<Receiver>();
  struct Sender : Engine::Component {
    void OnUpdate() override {
      // The flag limits this to one message, although OnUpdate runs again in the second step.
      if (!sent) NativeBridge::SendMessage("SdkObject", "MessageHandler", "from update");
      sent = true;
    }
    bool sent = false;
  };
  auto* sender = Engine::GameObject::Create("sender")->AddComponent<Sender>();
  t.Step();
  // Without this, an empty list could just mean that the update never ran.
  ASSERT_TRUE(sender->sent);
  EXPECT_TRUE(receiver->got.empty());
  t.Step();
  EXPECT_EQ(receiver->got, (std::vector<std::string>{"from update"}));
}

// Four messages fail for two reasons: an inactive object is treated like one that does not exist,
// while an object without a fitting handler gets a different warning.
TEST_F(NativeBridgeTest, MessagesToMissingInactiveOrMethodlessTargetsAreDroppedWithAWarning) {
  auto* hidden = Engine::GameObject::Create("Hidden")->AddComponent<Receiver>();
  hidden->gameObject().SetActive(false);
  Engine::GameObject::Create("Plain");
  auto* receiver = Engine::GameObject::Create("SdkObject")->AddComponent<Receiver>();
  // The line break in the name comes out as a space in the warning, so one dropped message stays
  // one line in the log.
  NativeBridge::SendMessage("Nobody\nforged line", "MessageHandler", "x");
  NativeBridge::SendMessage("Hidden", "MessageHandler", "x");
  NativeBridge::SendMessage("Plain", "MessageHandler", "x");
  NativeBridge::SendMessage("SdkObject", "Unknown", "x");
  t.Step();
  EXPECT_TRUE(hidden->got.empty());
  EXPECT_TRUE(receiver->got.empty());
  EXPECT_TRUE(
      log.Contains(LogLevel::Warning, "Native message MessageHandler to Nobody forged line dropped: no such object"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "to Hidden dropped: no such object"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "to Plain dropped: no receiver has that method"));
  EXPECT_TRUE(
      log.Contains(LogLevel::Warning, "Native message Unknown to SdkObject dropped: no receiver has that method"));
}

TEST_F(NativeBridgeTest, AHandlerThatThrowsIsLoggedAndTheQueueGoesOn) {
  t.ExpectFrameExceptions();
  auto* receiver = Engine::GameObject::Create("SdkObject")->AddComponent<Receiver>();
  // The throwing message is queued first, so the second arrives only if delivery goes on after the
  // exception within the same step.
  NativeBridge::SendMessage("SdkObject", "Explode", "");
  NativeBridge::SendMessage("SdkObject", "MessageHandler", "after");
  t.Step();
  EXPECT_TRUE(log.Contains(LogLevel::Error, "bad reply"));
  EXPECT_EQ(receiver->got, (std::vector<std::string>{"after"}));
}

TEST_F(NativeBridgeTest, MessagesFromOtherThreadsAllArrive) {
  auto* receiver = Engine::GameObject::Create("SdkObject")->AddComponent<Receiver>();
  // Fetched once on the test's thread; the senders then share this one registry and do not look it
  // up through the world.
  NativeRegistry& registry = t.world().Service<NativeRegistry>();
  std::vector<std::thread> senders;
  for (int s = 0; s < 4; ++s)
    senders.emplace_back([&registry, s] {
      for (int i = 0; i < 250; ++i) registry.SendMessage("SdkObject", "MessageHandler", std::to_string(s));
    });
  // With all senders joined, the queue holds 4 * 250 = 1000 messages before the step. A single
  // step must deliver them all and leave it empty. The receiver's list needs no lock, as handlers
  // run in the step and not in SendMessage.
  for (auto& sender : senders) sender.join();
  t.Step();
  EXPECT_EQ(receiver->got.size(), 1000u);
  EXPECT_EQ(registry.QueuedCount(), 0u);
}

}  // namespace
