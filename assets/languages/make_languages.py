#!/usr/bin/env python3
"""Writes the language files shipped with Tarvo 2000: Italiano.lng and English.lng.

Both are Windows-1252 text with CR LF line ends, one dictionary entry per line (line n holds
entry n - 1), the first line "2000.01", 124 lines in all. Italiano.lng holds the program's
built-in texts, read from src/i18n/DefaultTexts.cpp so that there is one copy of them.

A line of a language file ends at a carriage return, so the one built-in text that holds a line
break (entry 84, LF then CR) is written with its line feed alone, which the reader keeps.

Run from anywhere: python3 assets/languages/make_languages.py
"""
import ast
import pathlib
import re

HERE = pathlib.Path(__file__).resolve().parent
DEFAULT_TEXTS = HERE.parent.parent / "src" / "i18n" / "DefaultTexts.cpp"
ENTRY_COUNT = 124

# Entries 0 to 123. Markers (%1, %2, %g, %cr, %CR, #CR#) and line breaks stay where the sentence
# needs them; every menu and button text keeps one "&", and within one menu or window no two
# share a letter: main window (&File, &Edit, &View, &Plugins, &?, &Don't remind me, &OK), menu
# File (&Configure..., E&xit), menu Edit (&Refresh, &Manage reminders..., Open in &Notepad...),
# menu View (&month, &year), configurator (&Options, &Save, &Cancel, &Apply).
# The manager's popup items are fixed Italian texts ("Elimina"), so entry 90 names them so.
ENGLISH = [
    "2000.01",
    "Today is %1",
    "January", "February", "March", "April", "May", "June",
    "July", "August", "September", "October", "November", "December",
    "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday",
    "&Edit",
    "Open in &Notepad...",
    "&View",
    "Reminders of the &month",
    "Reminders of the &year",
    "&Refresh",
    "&Plugins",
    "&?",
    "&Don't remind me",
    "That's enough for today!",
    "&OK",
    "OK, OK! Got it!",
    "the anniversary",
    "the birthday",
    "TODAY it's %1",
    "TOMORROW it's %1",
    "The day after tomorrow it's %1",
    "In %1 days it's %2",
    "Today is Saturday: last day to buy a present",
    "E&xit",
    "one year",
    "%1 years",
    "Do you want to save your changes?",
    "Do you really want to delete the %1 selected reminders?",
    "Folder of the %1 files",
    "Enable sounds",
    "Sound file path",
    "&Options",
    "Automatically delete expired appointments",
    "Advance notice",
    "Frequency",
    "&Save",
    "&Cancel",
    "Anniversary",
    "Birthday",
    "Appointment",
    "Weekly",
    "Banner",
    "Flag",
    "&Tarvo",
    "&Fixed",
    "Date",
    "Advance notice",
    "Phrase",
    "Wave",
    "&Write",
    "&Weekly",
    "Change colour",
    "Text",
    "Background",
    "English",
    "Language",
    "&Apply",
    "Run automatically at start-up",
    "Adds a reference to TarvoLauncher in the system registry",
    "&Configure...",
    "On %1 there was %2",
    "The file %1 was not found.%CRDo you want to create a new one?",
    "Registry entries that belong to an old version of Tarvo were found.#CR#"
    "Do you want to upgrade using these entries?",
    "Installation",
    "Sounds",
    "Appearance",
    "Dictionaries",
    "Tarvo 2000 is not configured correctly.\nPlease configure it again.",
    "Change font",
    "Restore the previous settings",
    "&Uninstall",
    "Add a new reminder",
    "Use the right mouse button to add or change a reminder",
    "This appointment has expired. To delete it, right-click and choose Elimina",
    "An Anniversary is a reminder that is announced every month.",
    "A Birthday, as the word says, is a reminder that is announced only once a year.",
    "An Appointment is announced only once.",
    "Weekly is an appointment that comes back every week.",
    "A Banner, on the other hand, is a fixed reminder that is shown whatever the date.",
    "Choose the type of reminder you want to set up.",
    "< Back",
    "Next >",
    "Do you really want to leave?",
    "Enter the phrase that will be shown when the reminder is announced.",
    "Remember that a prefix such as \"In n days it's ..\" or \"Tomorrow it's ..\" "
    "is added to the phrase automatically",
    "Optionally you can add file names to the text, putting an @ character in front of each",
    "(E.g.: my birthday @c:\\happybirthday.wav @c:\\documents\\giftlist.txt).",
    "Choose the date of the reminder. For birthdays, anniversaries and banners the year "
    "is only a guide.",
    "Set the days of advance notice (how many days before the date the reminder is announced)",
    "Set the frequency of the notice (it is shown every n days before the date).",
    "Do you want to save the new reminder?",
    "Add file",
    " days",
    "The Phrase or the Type field is missing",
    "Reminder manager",
    " Type of reminder ",
    "Do you really want to delete %1?",
    "The Flag is not used at present",
    "&Manage reminders...",
    "Personal (%1)",
    "Common (%1)",
    "No valid reminder was found",
    "Enable multi-user support",
    "Folder",
    "Common",
    "Open with a double click",
    "Remind me on Saturdays to buy presents",
]


def built_in_texts():
    """The built-in texts as bytes, in entry order, from the C++ table."""
    texts = {}
    entry_line = re.compile(r'^\s*/\*\s*(\d+) \*/ (".*"),$')
    piece = re.compile(r'"(?:[^"\\]|\\.)*"')
    for line in DEFAULT_TEXTS.read_text(encoding="ascii").splitlines():
        match = entry_line.match(line)
        if match:
            # C and Python agree on the escapes the table uses: \xHH, \n, \r, \\ and \".
            texts[int(match.group(1))] = b"".join(
                ast.literal_eval("b" + p) for p in piece.findall(match.group(2)))
    assert sorted(texts) == list(range(ENTRY_COUNT)), "DefaultTexts.cpp: entries missing"
    return [texts[n] for n in range(ENTRY_COUNT)]


def file_bytes(entries):
    lines = []
    for number, text in enumerate(entries):
        text = text.replace(b"\n\r", b"\n")
        assert b"\r" not in text and b"\x1a" not in text, f"entry {number} cannot be a line"
        lines.append(text)
    assert len(lines) == ENTRY_COUNT and lines[0] == b"2000.01"
    return b"".join(line + b"\r\n" for line in lines)


def main():
    english = [text.encode("cp1252") for text in ENGLISH]
    (HERE / "Italiano.lng").write_bytes(file_bytes(built_in_texts()))
    (HERE / "English.lng").write_bytes(file_bytes(english))


if __name__ == "__main__":
    main()
