// Times whole calls through the host, and reports each as a multiple of a yardstick's time.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <ctime>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "mostiva/ext/date_time.h"
#include "mostiva/ext/symbols.h"
#include "mostiva/host/host.h"

namespace mostiva {
namespace {

using namespace std::chrono_literals;
using namespace std::string_view_literals;

using Timed = std::function<void(benchmark::State&)>;

/// `function` is a name or an entry point.
Timed call(auto function, std::vector<Value> arguments) {
  // The closure owns the arguments, since it runs long after `make_comparisons` has returned. The
  // host is built before the timed loop, so its construction is not measured.
  return [function, values = std::move(arguments)](benchmark::State& state) {
    const Host host{extension_symbols()};
    for ([[maybe_unused]] auto iteration : state) {
      benchmark::DoNotOptimize(host.call(function, values));
    }
  };
}

/// Times `work(input)`, with `input` hidden from the optimiser.
Timed plain(auto work, auto input) {
  return [work, input](benchmark::State& state) mutable {
    for ([[maybe_unused]] auto iteration : state) {
      // Passing `input` as a writable lvalue makes the compiler assume it has changed, so
      // `work(input)` cannot be computed once and reused by every iteration. This is why the
      // lambda is `mutable`.
      benchmark::DoNotOptimize(input);
      benchmark::DoNotOptimize(work(input));
    }
  };
}

// The yardsticks

std::time_t parse_moment(const char* text) {
  // Zeroed first, as `strptime` sets only the fields its format names.
  std::tm fields{};
  strptime(text, "%Y%m%d %H:%M:%S", &fields);
  return timegm(&fields);
}

std::array<char, 20> format_span(long hours) {
  std::array<char, 20> text{};
  benchmark::DoNotOptimize(
      std::snprintf(text.data(), text.size(), "%07ld:%02d:%02d", hours, 30, 30));
  return text;
}

int count_bytewise(const std::string& text) {
  int line_feeds = 0;
  for (const char* byte = text.c_str(); *byte != '\0'; ++byte) {
    line_feeds += *byte == '\n' ? 1 : 0;
  }
  return line_feeds;
}

std::string copy_text(const std::string& text) {
  return text;
}

/// The longest text, in lines of 70 bytes on average. They vary, as real lines do.
std::string make_lines() {
  std::string text;
  for (std::size_t line = 0; text.size() < max_text_length; ++line) {
    // The run of x is 59 to 79 long. As 8 and 21 share no factor, 21 lines in a row take each
    // length once, averaging 69, or 70 with the line feed. The first three lines have 70, 78 and
    // 65 bytes.
    text.append(59 + (10 + line * 8) % 21, 'x').push_back('\n');
  }
  // The last append can overshoot, and the cut may leave a final line without its line feed.
  text.resize(max_text_length);
  return text;
}

/// The longest text, as a list of codes in lines of 4 bytes.
std::string make_short_lines() {
  std::string text;
  while (text.size() < max_text_length) {
    text += "abc\n";
  }
  text.resize(max_text_length);
  return text;
}

// `goal` is on the scale of the printed ratio, subject time over yardstick time: 0.4 means two
// fifths of the yardstick's time.
struct Comparison {
  std::string name;
  Timed subject;
  std::string yardstick_name;
  Timed yardstick;
  double goal;

  // Includes the row's name because four rows share the yardstick "byte loop", and `RatioReporter`
  // keeps one time per name.
  [[nodiscard]] std::string yardstick_id() const { return name + " / " + yardstick_name; }
};

std::vector<Comparison> make_comparisons() {
  const std::string lines = make_lines();
  const std::string short_lines = make_short_lines();
  const std::string line_feeds(max_text_length, '\n');
  const std::string screen(std::size_t{80} * 25 * 2, '\x1F');
  // `CR_OFFSET` reads n as a signed 16-bit number, so 32,767 is the largest it can take.
  const Timed offset_to_end = call("CR_OFFSET"sv, {lines, 32'767});
  // Some yardsticks are the same call on easier input. 5516.086399 is 23:59:59, so even 1 minute
  // carries into the next day. 2,929,304 is 31 December 9999, which takes `jul_to_date` three
  // turns of its year loop; 365 is 31 December 1980 and takes none.
  return {
      {"TD2JUL", call("TD2JUL"sv, {"08:30:15", Date{1995y / 2 / 7}}),  //
       "strptime and timegm", plain(parse_moment, "19950207 08:30:15"), 0.75},
      {"JUL_DIFF by 35,789,954 minutes", call("JUL_DIFF"sv, {5516.086399, 35'789'954}),  //
       "by 1 minute", call("JUL_DIFF"sv, {5516.086399, 1}), 1.2},
      {"jul_to_date_call in 9999", call(jul_to_date_call, {2'929'304.0}),  //
       "in 1980", call(jul_to_date_call, {365.0}), 1.5},
      {"DIFF2JUL", call("DIFF2JUL"sv, {5516.030615, 5516.036045}),  //
       "its snprintf", plain(format_span, 1L), 1.8},
      {"CR_COUNT, lines of 70", call("CR_COUNT"sv, {lines}),  //
       "byte loop", plain(count_bytewise, lines), 0.4},
      {"CR_OFFSET to the end", offset_to_end,  //
       "byte loop", plain(count_bytewise, lines), 0.4},
      {"CR_COUNT, lines of 4", call("CR_COUNT"sv, {short_lines}),  //
       "byte loop", plain(count_bytewise, short_lines), 1.5},
      {"CR_COUNT, line feeds only", call("CR_COUNT"sv, {line_feeds}),  //
       "byte loop", plain(count_bytewise, line_feeds), 1.5},
      {"CR_OFFSET of the first line", call("CR_OFFSET"sv, {lines, 1}),  //
       "to the end", offset_to_end, 0.02},
      {"SHADE_IT, 80 x 25", call("SHADE_IT"sv, {screen}),  //
       "string copy", plain(copy_text, screen), 4.0},
  };
}

/// Keeps each benchmark's median time (or its only one) in place of printing every run.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      // With repetitions, the single runs and the other aggregates are skipped and only the median
      // is stored. Without them there are no aggregates, so the one run counts.
      if (run.repetitions == 1 || run.aggregate_name == "median") {
        nanoseconds_[run.run_name.function_name] = run.GetAdjustedCPUTime();
      }
    }
  }

  void print(const std::vector<Comparison>& comparisons) const {
    std::printf("%-30s %9s  %-19s %9s %7s %5s\n", "call", "ns", "yardstick", "ns", "ratio", "goal");
    for (const Comparison& row : comparisons) {
      const auto subject = nanoseconds_.find(row.name);
      const auto yardstick = nanoseconds_.find(row.yardstick_id());
      // A `--benchmark_filter` can leave out either half of a pair, and then there is no ratio to
      // print.
      if (subject != nanoseconds_.end() && yardstick != nanoseconds_.end()) {
        std::printf("%-30s %9.1f  %-19s %9.1f %7.3f %5.2f\n", row.name.c_str(), subject->second,
                    row.yardstick_name.c_str(), yardstick->second,
                    subject->second / yardstick->second, row.goal);
      }
    }
  }

 private:
  std::map<std::string, double> nanoseconds_;
};

}  // namespace
}  // namespace mostiva

int main(int argc, char** argv) {
  // Removes the flags the library knows from `argv`, so whatever remains can be reported as
  // unrecognised.
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    return 1;
  }
  const auto comparisons = mostiva::make_comparisons();
  for (const auto& row : comparisons) {
    benchmark::RegisterBenchmark(row.name.c_str(), row.subject);
    benchmark::RegisterBenchmark(row.yardstick_id().c_str(), row.yardstick);
  }
  mostiva::RatioReporter reporter;
  // Fills `reporter`, so it must come before `print`.
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.print(comparisons);
  benchmark::Shutdown();
}
