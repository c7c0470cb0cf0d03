/*
 * Holds the command line help as one constant, ready to print as it stands.
 */
#pragma once
// The text of "zelkotra --help".
#include <string_view>

// The literals are joined without anything between them, so each line carries its own line feed,
// the last one too. The text repeats rules that the argument parsing carries out, so a change to
// either has to be made in both. By these rules /boot switches off B and T, its two O being
// ignored, and a letter given twice leaves its setting on. The example's /3 is an option, as it
// has no second "/", unless a regular file of that name exists.
inline constexpr std::string_view UsageText =
    "Usage: zelkotra [/OPTIONS ...] [FILE ...]\n"
    "\n"
    "Starts the Zelkotra microprocessor simulator (German interface).\n"
    "\n"
    "An argument beginning with \"/\" carries options, read in any letter case:\n"
    "  0-9  digits of the clock speed (slider position); all digits of all option\n"
    "       arguments form one number: /1 /2 and /1b2 both give 12; 0 and below run\n"
    "       without the timer, 13 and above give 13 (10 s); default 8 (0.5 s)\n"
    "  B    toggles \"Bus-8-Bit\"         H  toggles \"Hints\"\n"
    "  K    toggles \"Konfliktfrei\"      P  toggles \"Ohne Pfeile\"\n"
    "  T    toggles \"Tor statt Kreuz\"\n"
    "  All five settings start switched on; naming one once switches it off.\n"
    "  Other characters are ignored.\n"
    "\n"
    "Every other argument is a file to load: a RAM file (.rad, .ras, .ram, .erm)\n"
    "or a microprogram (.mpd, .mps), extension in any letter case. Names that do\n"
    "not exist or have another extension are passed over. A relative name is\n"
    "taken from the current directory, or from the folder of the first absolute\n"
    "name given before it. The file dialogs open in the folder of the file loaded.\n"
    "\n"
    "Absolute names also begin with \"/\": an argument beginning with \"/\" is a\n"
    "file name when it holds a second \"/\" (/home/ann/prog.mpd) or names an\n"
    "existing regular file, and an option argument otherwise (/k, /3, /1b2; a\n"
    "folder is no file, so /boot is the options B, O, O, T).\n"
    "\n"
    "  --help  prints this text and exits\n"
    "\n"
    "Example: zelkotra /3 examples/isa.mpd examples/sum.ras\n";
