"""The sizes that several families of the ornament levels share, and the sheets that their icons go into."""

GRID_ICON = (120, 120)
# Eight items fill the tool bar exactly. Any gap between them would push the last one off the screen.
IN_A_ROW = 8
ROW_ITEM = (80, 80)
TOOL_BAR = (640, 104)
# The edit panel's preview swaps one sticker's texture for another's, so all have one size.
STICKER = (220, 220)

# The hand overview loads these four. The nail sheet also carries the close-up picker's icons.
NAIL_SHEET, RING_SHEET = "zhijia.plist", "jiezhi.plist"
BRACELET_SHEET, TATTOO_SHEET = "shouzhuo.plist", "wenshen.plist"
