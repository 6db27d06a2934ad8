// play_record_test.cpp: the record of play: what counts, the best and median times, the
// streak of days, and its file both ways.
#include <gtest/gtest.h>

#include "play_record.h"

namespace {

// Days since 1 January 1970: 20454 up to the start of 2026, then 352 more. The tests step forward
// from it in whole days.
constexpr std::int64_t kDay = 20806; // 2026-12-19

TEST(PlayRecord, CountsStartsSolvesAndHelpByKind)
{
    PlayRecord record;
    CountStarted(record, 2);
    CountStarted(record, 2);
    CountStarted(record, 0);
    CountStarted(record, 9); // no grade: counted as other
    EXPECT_FALSE(CountSolved(record, 2, 300, false, kDay));
    EXPECT_FALSE(CountSolved(record, 2, 100, true, kDay)); // helped: no time, never a best
    EXPECT_EQ(record.kinds[2].started, 2);
    // One start asked for kind 0 and one for kind 9, which falls back to slot 0 instead of
    // indexing past the grades.
    EXPECT_EQ(record.kinds[0].started, 2);
    EXPECT_EQ(record.kinds[2].solved, 2);
    EXPECT_EQ(record.kinds[2].solvedUnhelped, 1);
    // The helped solve took 100 seconds, yet 300 stays the best, because a helped solve adds to
    // the solved count only.
    EXPECT_EQ(BestSeconds(record.kinds[2]), 300);
    // -1 stands for no time yet, so it can't be mistaken for a solve of 0 seconds.
    EXPECT_EQ(BestSeconds(record.kinds[3]), -1);
    EXPECT_STREQ(KindName(2), "Medium");
    EXPECT_STREQ(KindName(0), "Other");
}

TEST(PlayRecord, ABestBeatsEveryEarlierTimeOfAGrade)
{
    PlayRecord record;
    EXPECT_FALSE(CountSolved(record, 1, 300, false, kDay)) << "the first has nothing to beat";
    EXPECT_FALSE(CountSolved(record, 1, 300, false, kDay)) << "a tie is no best";
    EXPECT_TRUE(CountSolved(record, 1, 299, false, kDay));
    EXPECT_FALSE(CountSolved(record, 1, 350, false, kDay));
    EXPECT_FALSE(CountSolved(record, 0, 10, false, kDay));
    EXPECT_FALSE(CountSolved(record, 0, 5, false, kDay)) << "other puzzles have no best";
    EXPECT_EQ(BestSeconds(record.kinds[1]), 299);
    EXPECT_EQ(MedianSeconds(record.kinds[1]), 300); // 299 300 300 350: the lower middle one
}

TEST(PlayRecord, TheStreakCountsDaysInARow)
{
    PlayRecord record;
    EXPECT_EQ(CurrentStreak(record, kDay), 0);
    CountSolved(record, 1, 60, false, kDay);
    CountSolved(record, 1, 60, true, kDay); // the same day again
    EXPECT_EQ(CurrentStreak(record, kDay), 1);
    CountSolved(record, 1, 60, false, kDay + 1);
    EXPECT_EQ(CurrentStreak(record, kDay + 1), 2);
    EXPECT_EQ(CurrentStreak(record, kDay + 2), 2) << "the day after still may add to it";
    EXPECT_EQ(CurrentStreak(record, kDay + 3), 0) << "a whole day without a solve ends it";
    // Days kDay + 2 to kDay + 4 have no solve, so the count restarts at 1 and does not go on from
    // 2 to 3.
    CountSolved(record, 1, 60, false, kDay + 5);
    EXPECT_EQ(CurrentStreak(record, kDay + 5), 1);
}

TEST(PlayRecord, ItsFileReadsBackAndRefusesWhatIsNoRecord)
{
    PlayRecord record;
    CountStarted(record, 3);
    CountSolved(record, 3, 612, false, kDay);
    CountSolved(record, 3, 401, false, kDay + 1);
    // A helped solve with no start before it leaves a kind with a count but no times, which the
    // file must carry too.
    CountSolved(record, 5, 99, true, kDay + 1);
    PlayRecord read;
    ASSERT_TRUE(ReadPlayRecord(WritePlayRecord(record), read));
    EXPECT_EQ(read, record);
    // Lines it does not know are passed over.
    ASSERT_TRUE(ReadPlayRecord(WritePlayRecord(record) + "theme dark\n", read));
    EXPECT_EQ(read, record);
    // The last two texts begin with a good record, so one bad line is enough to refuse the whole
    // file.
    for (const std::string& text :
         {std::string(), std::string("hello\n"), std::string("Cellwright record of play 2\nkind 1 1 1 1\n"),
          WritePlayRecord(record) + "kind 9 1 1 1\n", WritePlayRecord(record) + "times 3 12 x\n"}) {
        EXPECT_FALSE(ReadPlayRecord(text, read)) << text;
        // On the first pass read still holds the record from the successful read above, so a
        // refusal must clear it, not just leave it alone.
        EXPECT_EQ(read, PlayRecord{}) << text;
    }
}

} // namespace
