// Every press gives exactly the matrices and the words it gave before the
// commands' plans became lists of factors.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "press_records.h"

namespace {

std::vector<std::string> StoredRecords()
{
    std::ifstream file(AFFINELAB_TEST_DATA "/press_records.txt", std::ios::binary);
    std::vector<std::string> records;
    std::string line;
    while (std::getline(file, line)) {
        if (line.rfind("press ", 0) == 0 || records.empty())
            records.emplace_back();
        records.back() += line + "\n";
    }
    return records;
}

TEST(PressRecords, EveryPressComposesAndSaysWhatItDidBefore)
{
    const std::vector<std::string> stored = StoredRecords();
    const std::vector<press_records::Case> cases = press_records::AllCases();
    ASSERT_EQ(stored.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(press_records::NameOf(cases[i]));
        EXPECT_EQ(press_records::Record(cases[i]), stored[i]);
    }
    ResetModelToProgramStart();
}

}  // namespace
