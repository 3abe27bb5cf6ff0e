"""Everything that is stuck on and dragged about: gems and cartoons on nails, tattoos and paw stickers."""

from kit import *
from pictures.ornament.jewels import JEWELS, jewel
from pictures.ornament.sizes import GRID_ICON, IN_A_ROW, NAIL_SHEET, ROW_ITEM, STICKER, TATTOO_SHEET

SKIN_STICKER = (140, 140)


def gems_from(*first):
    return [*first, *(name for name in JEWELS if name not in first)]


NAIL_GEMS = gems_from("diamond", "heart", "star", "drop", "emerald", "blossom", "butterfly", "pearl")[:20]
CLAW_GEMS = gems_from("paw", "fish", "round", "bow", "crown", "clover", "sun", "snowflake")
NAIL_CARTOONS = """unicorn kitten bunny panda strawberry cupcake rainbow ladybird frog chick owl penguin
    whale ice_cream doughnut watermelon rocket sunshine piglet bee""".split()
CLAW_CARTOONS = """puppy fish chick yarn frog ice_cream bee fox bear octopus turtle snail crab piglet owl
    penguin whale apple pineapple carrot lollipop sweet toadstool rain_cloud balloon boat bone tulip moon
    star""".split()
PAW_STICKERS = """kitten fish yarn heart star bow puppy bone bunny bear strawberry doughnut lollipop
    watermelon balloon sunshine daisy snail penguin crown""".split()


def vines(material):
    return mirrored(line("M0 44C-30 54-58 36-56 8C-54-6-40-4-44 6", material.outline, 3),
                    [at(x, y, leaf(material), scale=0.3, rotate=turn, outline=1.6)
                     for x, y, turn in ((-24, 47, 190), (-46, 34, 220))])


def twinkles(material):
    return sparkles((-50, -38, 0.6), (50, -44, 0.45), (52, 38, 0.65), (-46, 48, 0.4), colour=material.shade)


def wreath(material):
    return [circle(*polar(60, turn), 2.5 if turn % 30 else 4.5, material.shade) for turn in range(0, 360, 15)]


def ripples(material):
    return line("M-54 50q9-10 18 0t18 0 18 0 18 0 18 0 18 0M-36 61q9-10 18 0t18 0 18 0 18 0", material.shade,
                3.5)


def wings(material):
    return mirrored(path("M-30-6Q-44-30-67-30Q-68-16-60-12Q-64 0-53 2Q-52 14-30 14Z", material,
                         stroke_width=2.5))


TATTOOS = (
    ("butterfly", twinkles(LILAC)), ("rose", vines(LIME)), ("heart", wings(PEARL)),
    ("unicorn", twinkles(PINK)),
    ("star", wreath(ORANGE)), ("rainbow", twinkles(GOLD)), ("whale", ripples(SKY)), ("moon", twinkles(SKY)),
    ("flower", vines(MINT)), ("crown", wreath(PINK)), ("ladybird", vines(LIME)), ("shell", ripples(MINT)),
    ("snowflake", wreath(SKY)), ("cherries", twinkles(CHERRY)), ("notes", twinkles(PINK)),
    ("gem", wings(GOLD)),
    ("clover", wreath(LIME)), ("boat", ripples(SKY)), ("wand", wreath(LILAC)), ("fox", vines(ORANGE)),
)


def gem_sticker(name):
    return drop_shadow(jewel(name, 204), dx=2, dy=6, blur=4, opacity=0.4)


def cartoon_sticker(name):
    return sticker(motif(name, 186), edge=10)


def row_choice(icon_file, sticker_file, icon, art):
    picture(icon_file, ROW_ITEM, at(0, -1, icon), centred=True)
    picture(sticker_file, STICKER, art, centred=True)


def picker_choice(stem, number, icon, art):
    frame(NAIL_SHEET, f"sl_{stem}_{stem}_{number}.png", GRID_ICON, icon, centred=True)
    # The picker puts a sticker on the nail unscaled.
    picture(f"xzt_{stem}_{stem}_{number}.png", STICKER, at(0, 0, art, scale=0.5), centred=True)


for number, (gem_name, cartoon) in enumerate(zip(NAIL_GEMS, NAIL_CARTOONS), 1):
    if number <= IN_A_ROW:
        row_choice(f"sl_zs_zs_{number}.png", f"szj_zj_zs_{number}.png", jewel(gem_name, 60),
                   gem_sticker(gem_name))
        row_choice(f"sl_ka_ka_{number}.png", f"szj_zj_ka_{number}.png", motif(cartoon, 62),
                   cartoon_sticker(cartoon))
    picker_choice("zst", number, jewel(gem_name, 108), gem_sticker(gem_name))
    picker_choice("kat", number, motif(cartoon, 108), cartoon_sticker(cartoon))

for number, (gem_name, cartoon) in enumerate(zip(CLAW_GEMS, CLAW_CARTOONS, strict=True), 1):
    row_choice(f"szj_sl_zs_zs_{number}.png", f"szj_xzt_zs_zs_{number}.png", jewel(gem_name, 60),
               gem_sticker(gem_name))
    row_choice(f"szj_sl_ka_ka_{number}.png", f"szj_xzt_ka_ka_{number}.png", motif(cartoon, 62),
               cartoon_sticker(cartoon))

for number, (name, flourish) in enumerate(TATTOOS, 1):
    tattoo = join(flourish, at(0, -3, motif(name, 92)))
    picture(f"xzt_wst_wst_{number}.png", SKIN_STICKER, group(tattoo, opacity=0.9), centred=True)
    frame(TATTOO_SHEET, f"sl_wst_wst_{number}.png", GRID_ICON, at(0, 0, tattoo, scale=0.86), centred=True)

for number, name in enumerate(PAW_STICKERS, 1):
    picture(f"hz_xzt_jtt_jtt_{number}.png", SKIN_STICKER, sticker(motif(name, 112), edge=7), centred=True)
    picture(f"hz_sl_jtt_jtt_{number}.png", GRID_ICON, sticker(motif(name, 98), edge=5), centred=True)
