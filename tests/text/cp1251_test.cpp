/*
 * Takes text between Windows-1251 and UTF-8 in both directions and checks that bytes survive and
 * that unmappable characters are marked.
 */
#include "text/cp1251.h"

#include <gtest/gtest.h>

#include <string>

namespace zalvon::text {
namespace {

TEST(Cp1251Test, EveryByteComesBackThroughUtf8) {
    for (int b = 1; b < 256; ++b) {
        const std::string byte(1, static_cast<char>(b));
        EXPECT_EQ(Utf8ToCp1251(Cp1251ToUtf8(byte)), byte) << "byte " << b;
    }
}

TEST(Cp1251Test, WhatTheCodePageLacksBecomesAQuestionMark) {
    struct Case {
        const char* utf8;
        const char* cp1251;
    };
    // The mark stands for a character, not a byte: 日本 takes six bytes and gives two marks, while
    // the lone lead byte 0xD0 gives one.
    for (const Case& c : {Case{"Первый канал", "\xCF\xE5\xF0\xE2\xFB\xE9 \xEA\xE0\xED\xE0\xEB"},
                          Case{"Ёё Ђ №", "\xA8\xB8 \x80 \xB9"},
                          Case{"Ѐ ѐ Ѡ", "? ? ?"},  // beside the Cyrillic the code page holds
                          Case{"日本", "??"}, Case{"a\xD0", "a?"}})  // UTF-8 cut short
        EXPECT_EQ(Utf8ToCp1251(c.utf8), c.cp1251) << c.utf8;
}

}  // namespace
}  // namespace zalvon::text
