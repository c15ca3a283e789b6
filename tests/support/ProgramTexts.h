/*
 * Gives the tests one shared copy of the expected message texts, to be compared character for
 * character with what a box shows.
 */
#pragma once

// The program's own texts, written out here so that a changed word in the code shows.
namespace test_support {

// Reported when the file is missing at start-up; when it has gone by the time of a save, the text
// is kCannotOpen.
inline constexpr char kCannotFind[] = "Setup couldn't find the zok.zok file !";
inline constexpr char kReadError[] = "Read error while reading the zok.zok file !";
inline constexpr char kCannotOpen[] = "Setup couldn't open the zok.zok file !";
inline constexpr char kWriteError[] = "ZOK Setup is unable to write the zok.zok file !";
inline constexpr char kNotANumber[] = "The value you have typed doesn't seem to be a valid number !";
inline constexpr char kNotPositive[] =
    "The value you have typed doesn't seem to be a positive valid number !";
// Adjacent literals join with nothing between them, so the space before a closing quote is part of
// the text.
inline constexpr char kPathTooLong[] =
    "The path of the chosen file is too long (more than 254 characters). Please choose a file with a "
    "shorter path.";
inline constexpr char kPathNotRepresentable[] =
    "The path of the chosen file contains characters that the zok.zok file cannot hold. Please choose a "
    "file with another path.";
// Two carriage returns make the blank line; a line feed would not match.
inline constexpr char kRestartQuestion[] =
    "You may read the zok.zok file but not change it.\r\rWould you like to start the ZOK Setup again as "
    "administrator?";
inline constexpr char kCannotClose[] = "Setup couldn't close the zok.zok file !";
// Follows the box that names the cause, as kSaveFailure does after a failed save.
inline constexpr char kStartFailure[] =
    "The ZOK Setup was not able to initialize.\r\rPlease check if the zok.zok file is accessible and that "
    "you're using the right Setup version.\r\rYou can download a complete ZOK package from "
    "http://www.zok-monitor.example/download";
inline constexpr char kSaveFailure[] =
    "The ZOK Setup was not able to save your changes to the zok.zok file.\r\rPlease check if the zok.zok "
    "file is accessible and that you're using the right Setup version.\r\rYou can download a complete ZOK "
    "package from http://www.zok-monitor.example/download";

}  // namespace test_support
