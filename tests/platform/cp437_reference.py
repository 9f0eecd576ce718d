"""For each code page 437 byte, 0 to 255, one line: the UTF-8 (in hex) of
the character a page or a feed shows for it. The printable bytes are what
Python's cp437 codec says; for the control bytes, which the codec keeps as
controls, the glyph the PC screen draws, named as Unicode names it. A tab
stays a tab."""
import unicodedata

SCREEN = [
    "SPACE", "WHITE SMILING FACE", "BLACK SMILING FACE", "BLACK HEART SUIT", "BLACK DIAMOND SUIT",
    "BLACK CLUB SUIT", "BLACK SPADE SUIT", "BULLET", "INVERSE BULLET", None, "INVERSE WHITE CIRCLE",
    "MALE SIGN", "FEMALE SIGN", "EIGHTH NOTE", "BEAMED EIGHTH NOTES", "WHITE SUN WITH RAYS",
    "BLACK RIGHT-POINTING POINTER", "BLACK LEFT-POINTING POINTER", "UP DOWN ARROW", "DOUBLE EXCLAMATION MARK",
    "PILCROW SIGN", "SECTION SIGN", "BLACK RECTANGLE", "UP DOWN ARROW WITH BASE", "UPWARDS ARROW",
    "DOWNWARDS ARROW", "RIGHTWARDS ARROW", "LEFTWARDS ARROW", "RIGHT ANGLE", "LEFT RIGHT ARROW",
    "BLACK UP-POINTING TRIANGLE", "BLACK DOWN-POINTING TRIANGLE",
]

for byte in range(256):
    if byte == 9:
        shown = "\t"
    elif byte < 32:
        shown = unicodedata.lookup(SCREEN[byte])
    elif byte == 127:
        shown = unicodedata.lookup("HOUSE")
    else:
        shown = bytes([byte]).decode("cp437")
    print(shown.encode("utf-8").hex())
