#pragma once
// What every fuzz target shares: the input split into a flag byte and a text, and
// an expectation that aborts with the input's text so that libFuzzer keeps it.

#include <QString>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace kel::fuzz {

struct TInput {
  uint8_t Flags = 0;
  QString Text;
  bool Flag(int bit) const { return (Flags >> bit) & 1; }
};

[[noreturn]] inline void Fail(const char *what, const QString &text) {
  std::fprintf(stderr, "fuzz expectation failed: %s\n  input: \"%s\"\n", what,
               text.toUtf8().constData());
  std::abort();
}

} // namespace kel::fuzz

#define KEL_FUZZ_EXPECT(cond, text)                                                                \
  do {                                                                                             \
    if (!(cond)) ::kel::fuzz::Fail(#cond, text);                                                   \
  } while (0)
