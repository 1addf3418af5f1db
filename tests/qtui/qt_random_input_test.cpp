// Random clicks, keys, wheel turns and answers through the real widgets, for
// thousands of actions: the program must neither crash, nor hang, nor trip a
// sanitizer. QUANDOR_RANDOM_SEED replays one seed (or tries a new one);
// QUANDOR_RANDOM_ACTIONS runs longer.
#include <chrono>
#include <cstdlib>
#include <string>

#include "qt_test_support.h"
#include "random_input.h"
#include "../test_case_names.h"

namespace {

long env_number(const char* name, long fallback) {
  const char* value = std::getenv(name);
  return value && *value ? std::strtol(value, nullptr, 10) : fallback;
}

class RandomInputTest : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(RandomInputTest, EndsWithoutCrashOrHang) {
  const std::uint64_t seed = static_cast<std::uint64_t>(env_number("QUANDOR_RANDOM_SEED", static_cast<long>(GetParam())));
  const long actions = env_number("QUANDOR_RANDOM_ACTIONS", 1000);
  qtui_test::TempAppDir dir;
  dir.write_settings();
  qtui_test::RandomInputLog& log = qtui_test::RandomInputLog::instance();
  log.begin(seed, actions);
  const qtui_test::Watchdog watchdog(std::chrono::seconds(60));
  qtui_test::RandomInput input(seed, actions, dir);
  const int starts = input.run();
  EXPECT_GE(log.count(), actions);
  std::printf("random input: %ld actions in %d runs of the program\n", log.count(), starts);
  if (HasFailure()) log.dump();
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomInputTest, ::testing::Values(1u, 2u, 3u, 4u),
                         test_names::named_by([](std::uint64_t seed) { return "seed " + std::to_string(seed); }));

// The offscreen platform says of every window that it cannot raise it or grab
// the keyboard; thousands of actions would bury a failure's report under that.
QtMessageHandler standard_messages = nullptr;

void quiet_platform_notes(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith(QLatin1String("This plugin does not support"))) return;
  if (standard_messages) standard_messages(type, context, message);
}

}  // namespace

int main(int argc, char** argv) {
  standard_messages = qInstallMessageHandler(quiet_platform_notes);
  return qtui_test::run_all_tests(argc, argv);
}
