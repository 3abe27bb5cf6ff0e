"""Where the doodle screen's pictures go: its three sheets, and the folder of those too large for one."""

FOLDER = "DrawResources"
COMMON = f"{FOLDER}/ui/common.plist"
DRAW = f"{FOLDER}/ui/draw.plist"
STAMPS = f"{FOLDER}/stamp/stamp.plist"
