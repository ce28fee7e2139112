/*
 * Gives tests one macro that runs a statement and expects a vb::VbError with the given number; a
 * statement that returns normally is reported as a failure naming it.
 */
#pragma once
// Asserting the VB error number a statement raises.
#include <gtest/gtest.h>

#include "platform/vb/vb_error.h"

// The do/while(0) wrapper makes the macro one statement that takes a trailing semicolon;
// exceptions other than vb::VbError are not caught.
#define EXPECT_VB_ERROR(statement, expected)                                          \
    do {                                                                              \
        try {                                                                         \
            statement;                                                                \
            ADD_FAILURE() << #statement " raised nothing, expected " << (expected);  \
        } catch (const vb::VbError& e) {                                              \
            EXPECT_EQ(e.number(), (expected)) << #statement ": " << e.description(); \
        }                                                                             \
    } while (0)
