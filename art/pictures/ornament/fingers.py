"""The finger behind the fingernail close-up when the pet is not the cat: the same one in two other skins."""

from kit import *
from pictures.handspa.nails import close_up_finger

picture("zzt_zzt_2.png", SCREEN, close_up_finger(TAN))
picture("zzt_zzt_3.png", SCREEN, close_up_finger(COCOA))
