"""The girl and the boy. 0,0 is the middle of the face, which is 200 wide; bodies hang below it.

Moods: normal, happy, smile (eyes shut), ouch, sad, surprised, asleep.
"""

from .faces import eyes, grin
from .finish import blurred, blush, shine
from .geometry import capsule
from .kitten import kitten_body, kitten_front
from .props import bow, drop, star, tiara
from .palette import CHERRY, COCOA, GOLD, INK, LILAC, PEARL, PINK, SKIN, SKY, TAN, WHITE, mix
from .svg import at, circle, clipped, ellipse, group, join, line, mirrored, path, radial, rect

FACE_SHAPE = ("M-98-20C-98-86-55-112 0-112C55-112 98-86 98-20C103 18 101 48 78 72C58 92 26 100 0 100"
              "C-26 100-58 92-78 72C-101 48-103 18-98-20Z")
MOODS = ("normal", "happy", "smile", "ouch", "sad", "surprised", "asleep")

_BOY_HAIR = ("M-100 16C-120-20-122-70-96-96L-108-112Q-84-122-66-118C-52-140-22-148 4-142L0-160Q34-158 50-132"
             "C104-126 128-56 100 16C94-2 90-20 86-40Q70-42 58-58Q40-36 8-36Q18-46 18-58Q-8-34-44-36"
             "Q-34-46-32-56Q-56-38-84-38C-90-20-94-2-100 16Z")
_GIRL_HAIR = ("M-104 14C-126-70-76-132 0-132C76-132 126-70 104 14C96-10 88-24 80-38C56-40 34-56 24-82"
              "C10-54-16-38-44-34C-36-42-31-50-29-58C-44-40-64-30-84-28C-94-16-100-2-104 14Z")
_LIPS = "#7A2A2C"
_DRESS_DOTS = "M-112 376v0M-68 388v0M-24 396v0M-84 348v0M-44 364v0"


def expression(mood, iris="#B5702F", brow=COCOA.outline, brow_width=6, lashes=False):
    """Eyes, brows and mouth alone, to lay over a head drawn with mood=None."""
    open_eyes = [eyes(43.5, 18, iris, 1.05 if lashes else 1),
                 lashes and mirrored(line("M-65 8Q-72 8-77 2M-61-1Q-68-3-71-9", INK, 4))]
    calm, raised, worried = "M-62-18Q-46-28-28-22", "M-62-20Q-46-33-28-26", "M-62-13Q-42-14-26-27"
    smile = line("M-20 66Q0 82 20 66", _LIPS, 6)
    wail = [path("M-22 80C-24 54 24 54 22 80Q20 87 0 83Q-20 87-22 80Z", CHERRY.outline, stroke=_LIPS),
            ellipse(0, 78, 11, 5, "#FF8FA8"), at(74, 52, drop())]
    eye_art, brows, mouth = {
        "normal": (open_eyes, calm, smile),
        "happy": (open_eyes, calm, at(0, 65, grin())),
        "smile": (mirrored(line("M-63 22Q-43-6-23 22", INK, 8)), raised, at(0, 64, grin(), scale=1.35)),
        "ouch": (mirrored(line("M-62 4L-28 18-62 30", INK, 8)), worried, wail),
        "sad": (open_eyes, worried, line("M-17 77Q0 62 17 77", _LIPS, 6)),
        "surprised": (open_eyes, raised,
                      ellipse(0, 73, 11, 13, CHERRY.outline, stroke=_LIPS, stroke_width=3)),
        "asleep": (mirrored(line("M-63 16Q-43 36-23 16", INK, 7)), calm, smile),
    }[mood]
    return join(eye_art, mirrored(line(brows, brow, brow_width)), mouth)


def _bare_head(skin, hairline):
    ear = [ellipse(-102, 26, 17, 21, skin), line("M-109 20Q-101 16-101 32", skin.shade, 3.5)]
    fill = radial((0, skin.light), (0.65, skin.base), (1, mix(skin.base, skin.shade, 0.75)),
                  centre=(0.45, 0.45), radius=0.62)
    crease = mix(skin.shade, skin.outline, 0.45)
    return join(mirrored(ear), path(FACE_SHAPE, fill, stroke=skin.outline),
                clipped(FACE_SHAPE, blurred(3, at(0, 9, path(hairline, crease)), opacity=0.5)),
                mirrored(blush(-64, 54, 28, 20)), line("M-7 45Q0 51 7 45", crease, 4))


def _hair_light(hair):
    return mix(hair.light, "#FFE2A8", 0.55)


def boy_hair(hair=COCOA):
    lights = "M-88-72Q-76-98-52-104M-36-92Q-22-116 2-120M30-84Q38-96 36-112M72-96Q88-82 92-62"
    return join(path(_BOY_HAIR, hair), line(lights, _hair_light(hair), 7, opacity=0.55))


def boy_head(mood="normal", skin=TAN, hair=COCOA):
    """240 wide, from -162 to 102."""
    return join(_bare_head(skin, _BOY_HAIR), boy_hair(hair), mood and expression(mood, brow=hair.outline))


def boy(mood="normal", shirt=GOLD, shorts=SKY, skin=TAN, hair=COCOA):
    """Standing: 270 wide, from -162 to his soles at 452."""
    leg = [path(capsule((-36, 330), (-38, 420), 22, 18), skin),
           path("M-16 450H-70Q-80 420-50 412Q-36 420-20 410Q-10 430-16 450Z", CHERRY),
           rect(-74, 440, 62, 12, PEARL, 6, stroke_width=3)]
    arm = [path(capsule((-80, 160), (-110, 262), 20, 17), skin), ellipse(-96, 272, 8, 13, skin, -30),
           ellipse(-113, 278, 20, 23, skin, 12), path("M-50 112Q-96 118-112 186Q-90 204-62 196Z", shirt)]
    return join(mirrored(leg),
                path("M-66 270L-72 352Q-38 364-6 354L0 326 6 354Q38 364 72 352L66 270Z", shorts),
                mirrored(arm),
                path("M-26 102L-58 114Q-74 190-72 284Q0 302 72 284Q74 190 58 114L26 102Z", shirt),
                line("M-68 246Q0 260 68 246", WHITE, 12, opacity=0.8, stroke_linecap="butt"),
                at(0, 192, star(SKY), scale=0.6, outline=3),
                path("M-24 80V108Q0 136 24 108V80Z", skin.shade, stroke=skin.outline),
                boy_head(mood, skin, hair))


def pigtails(hair=COCOA):
    return mirrored(
        path("M-84-96C-140-128-182-72-172-10C-166 30-150 50-160 84C-164 98-172 104-180 108"
             "C-160 124-138 116-128 104C-126 120-130 130-136 138C-92 126-80 80-88 30Z", hair),
        line("M-116-80C-160-50-128 30-128 104M-112 40Q-102 80-114 110", hair.shade, 3),
        line("M-140-84Q-163-58-159-20M-143 46Q-140 66-144 88", _hair_light(hair), 6, opacity=0.6))


def girl_head(mood="happy", skin=SKIN, hair=COCOA, crowned=True, with_pigtails=True):
    """364 wide with pigtails, from -182 (the tiara) to 140."""
    strands = "M24-82Q22-106 12-122M-29-58Q-12-82-6-108M80-38Q76-74 52-104M-84-28Q-78-64-54-94"
    lights = "M-88-62Q-74-96-44-108M-66-60Q-58-78-44-90M42-92Q54-80 60-66M70-98Q86-82 93-60"
    return join(with_pigtails and pigtails(hair), _bare_head(skin, _GIRL_HAIR),
                mirrored(circle(-103, 46, 6, GOLD, stroke_width=2.5), circle(-70, 50, 3, WHITE)),
                mood and expression(mood, "#2FB7B0", hair.base, 4, lashes=True),
                path(_GIRL_HAIR, hair), line(strands, hair.shade, 3, opacity=0.7),
                line(lights, _hair_light(hair), 6, opacity=0.7), crowned and at(0, -150, tiara()),
                mirrored(at(-98, -84, bow(), rotate=-50, scale=0.8, outline=4)))


def _dress(material, skin):
    return join(path("M-60 270C-110 310-152 380-164 460Q0 500 164 460C152 380 110 310 60 270Z", material),
                line("M-50 320Q-86 380-94 455M50 320Q86 380 94 455M0 340V462", material.shade, opacity=0.6),
                path("M-70 270C-104 300-128 344-142 384Q-124 412-96 398Q-76 426-48 408Q-24 432 0 412"
                     "Q24 432 48 408Q76 426 96 398Q124 412 142 384C128 344 104 300 70 270Z", PINK),
                mirrored(line(_DRESS_DOTS, WHITE, 10)),
                path("M-26 108L-72 126C-90 180-92 250-70 284H70C92 250 92 180 72 126L26 108Z", material),
                path("M-21 80V110Q0 138 21 110V80Z", skin.shade, stroke=skin.outline),
                mirrored(path("M0 128Q-18 122-24 104L-52 114C-50 146-14 152 0 128Z", PEARL)))


def _cradling_arms(skin):
    return join(path("M-114 160C-122 196-128 230-124 258C-120 296-84 316-40 322C-28 332-12 336 4 334"
                     "C14 333 14 323 6 322C24 324 28 310 14 309C30 308 30 294 16 295C26 290 22 280 10 282"
                     "L-12 285C-6 276-12 268-22 274C-30 279-36 284-44 284C-60 280-74 270-80 254"
                     "C-80 228-74 200-68 172Z", skin),
                line("M6 322L-8 321M14 309H-4M16 295L-4 297M-80 254Q-84 262-90 264", skin.outline, 3),
                shine("M-108 206Q-114 236-113 260", 6, opacity=0.6),
                path("M114 160C122 196 132 228 131 258C130 290 112 312 90 320C80 326 70 328 62 327"
                     "C53 326 52 318 58 315C44 316 44 303 56 302C45 300 48 289 60 288C68 287 74 285 79 281"
                     "C86 272 88 262 87 252C84 226 74 200 68 172Z", skin),
                line("M56 302L70 300M58 315L72 312", skin.outline, 3))


def girl(mood="happy", dress=LILAC, skin=SKIN, hair=COCOA, holding_kitten=False):
    """In her gown, arms folded before her: 380 wide, from -186 to the hem at 482."""
    def tilted(*art):
        return group(art, transform="rotate(-6 0 90)")

    sleeve = [path("M-58 120C-92 106-128 132-122 176Q-94 196-66 184C-60 160-56 140-58 120Z", dress),
              path("M-123 172Q-94 188-66 180Q-60 188-67 194Q-98 202-123 185Q-128 178-123 172Z", PEARL,
                   stroke_width=3),
              shine("M-110 152Q-106 132-88 127", 5)]
    return join(tilted(pigtails(hair)), _dress(dress, skin), holding_kitten and at(18, 286, kitten_body()),
                _cradling_arms(skin), mirrored(sleeve), holding_kitten and at(18, 286, kitten_front()),
                tilted(girl_head(mood, skin, hair, with_pigtails=False)))
