// cSha1 against the FIPS 180-1 test vectors, piecewise updates and the wipe after Final.
#include "cSha1.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

using namespace proclib;

namespace {

// Turns digests into lower-case hex and compares them with published values or with each other.
// The helper below takes a message through the full order of calls, in one piece or several, so
// the tests can vary only the message and the way it is cut.
std::string hex(const uint8_t* digest) {
  std::string text;
  char pair[3];
  for (int i = 0; i < cSha1::kDigestSize; ++i) {
    // Two digits and the NUL fill pair exactly; the leading zero keeps each byte at two
    // characters.
    std::snprintf(pair, sizeof pair, "%02x", digest[i]);
    text += pair;
  }
  return text;
}

// The whole calling order of the look-ups: Reset, Update, Final, GetDigest.
std::string digestOf(const std::string& message, size_t pieceSize = 0) {
  cSha1 sha;
  sha.Reset();
  // Zero stands for a single Update. As a step in the loop below it would never advance.
  if (pieceSize == 0) {
    sha.Update(message.data(), message.size());
  } else {
    for (size_t at = 0; at < message.size(); at += pieceSize)
      sha.Update(message.data() + at, std::min(pieceSize, message.size() - at));
  }
  sha.Final();
  uint8_t digest[cSha1::kDigestSize];
  sha.GetDigest(digest);
  sha.Reset();
  return hex(digest);
}

TEST(cSha1, MatchesTheFipsVectors) {
  // The third message has 56 bytes. With the 0x80 byte and the 8-byte length it passes 64, so the
  // padding needs a second block.
  struct Case {
    std::string message;
    const char* digest;
  } cases[] = {
      {"", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
      {"abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq", "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
      {std::string(1000000, 'a'), "34aa973cd4c4daa4f61eeb2bdbad27316534016f"},
  };
  for (const Case& c : cases) EXPECT_EQ(digestOf(c.message), c.digest) << c.message.size() << " bytes";
}

TEST(cSha1, PiecesOfAnySizeGiveTheSameDigest) {
  std::string message;
  // The pattern repeats after 53 characters, not 64, so the blocks of the message differ from one
  // another.
  for (int i = 0; i < 1000; ++i) message += char('A' + i % 53);
  std::string whole = digestOf(message);
  for (size_t piece : {1, 7, 55, 56, 63, 64, 65, 128, 999}) EXPECT_EQ(digestOf(message, piece), whole) << piece;
  // Lengths around the padding boundary.
  for (size_t length : {55, 56, 57, 63, 64, 65, 119, 120}) {
    // 55 + 1 + 8 = 64 still fits one block and 56 does not; 119 and 120 are the same step one
    // block later.
    std::string part = message.substr(0, length);
    EXPECT_EQ(digestOf(part, 13), digestOf(part)) << length;
  }
}

TEST(cSha1, FinalForgetsTheMessage) {
  cSha1 sha;
  sha.Update("abc", 3);
  sha.Final();
  sha.Update("abc", 3);
  sha.Final();
  uint8_t digest[cSha1::kDigestSize];
  sha.GetDigest(digest);
  // The second digest matches neither the joined message nor a fresh "abc": Final drops the
  // message but does not start anew, so Reset must come before the next one.
  EXPECT_NE(hex(digest), digestOf("abcabc"));
  EXPECT_NE(hex(digest), digestOf("abc"));

  sha.Reset();
  sha.Update("abc", 3);
  sha.Final();
  sha.GetDigest(digest);
  EXPECT_EQ(hex(digest), "a9993e364706816aba3e25717850c26c9cd0d89d");
}

}  // namespace
