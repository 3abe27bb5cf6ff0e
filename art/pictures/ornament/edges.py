"""The lines along which a nail's tip can end. They lie low enough to cross the shortest nail and claw."""

from kit import *

# Each runs from the left of a nail's canvas to its right.
EDGES = {
    "smile": "M-4 280Q118 140 240 280",
    "vee": "M-4 170L118 280 240 170",
    "slant": "M-4 300L240 160",
    "scallops": "M-4 222a24.4 28 0 0 0 48.8 0" + "a24.4 28 0 0 0 48.8 0" * 4,
    "zigzag": "M-4 216" + "l24.4 40 24.4-40" * 5,
    "drips": "M-4 210Q30 200 30 236V262C30 290 66 290 66 262V232C66 204 100 204 100 232V300"
             "C100 330 138 330 138 300V226C138 200 170 200 170 226"
             "V250C170 278 206 278 206 250Q206 204 240 210",
    "heart": "M-4 270C0 160 100 160 118 246C136 160 236 160 240 270",
    "wave": "M-4 220C50 140 90 200 118 240S200 310 240 230",
    "flames": "M-4 200Q34 230 28 290Q70 260 70 206Q122 250 112 320"
              "Q164 270 160 206Q200 230 202 284Q232 250 240 200",
    "dome": "M-4 180Q118 370 240 180",
    "peak": "M-4 300L118 190 240 300",
    "steps": "M-4 190H44V222H92V254H144V286H192V318H240",
    "clouds": "M-4 220A40 40 0 0 0 66 246A52 52 0 0 0 164 250A42 42 0 0 0 240 216",
    "castle": "M-4 220H46V264H94V220H142V264H190V220H240",
    "petals": "M-4 190Q0 270 44 290Q76 260 78 214Q84 290 118 316"
              "Q152 290 158 214Q160 260 192 290Q236 270 240 190",
    "straight": "M-4 240H240",
}


def tip_area(edge):
    return EDGES[edge] + "V-4H-4Z"


def dotted(edge, colour, size, drop):
    """Beads that follow the edge, `drop` below it."""
    return at(0, drop, line(EDGES[edge], colour, size, stroke_dasharray=f"0 {size * 1.7}"))
