"""Every motif by name, all at one size, so that one drawing serves as sticker, tattoo, stamp and card."""

from .. import props
from . import animals, playthings, treats
from ..creatures import striped_fish
from ..faces import tiny_face
from ..kitten import kitten_head
from ..svg import at, join

__all__ = ["MOTIFS", "motif"]


def _fitted(art, scale, x=0, y=0):
    return at(x, y, art, scale=scale, outline=4)


def _friendly(art, y):
    return join(art, at(0, y, tiny_face(), scale=0.62))


def _by_name(*drawings):
    return {draw.__name__: draw() for draw in drawings}


MOTIFS = {
    "kitten": _fitted(kitten_head(), 0.64, y=7),
    "fish": _fitted(striped_fish(), 0.68, x=9, y=2),
    "butterfly": _fitted(props.butterfly(), 0.95),
    **_by_name(animals.puppy, animals.bunny, animals.bear, animals.panda, animals.piglet, animals.frog,
               animals.chick, animals.owl, animals.fox, animals.penguin, animals.unicorn, animals.ladybird,
               animals.bee, animals.whale, animals.turtle, animals.octopus, animals.snail, animals.crab),
    **_by_name(props.strawberry, treats.cherries, treats.watermelon, treats.apple, treats.pineapple,
               treats.carrot, treats.cupcake, treats.ice_cream, treats.lollipop, treats.doughnut,
               treats.sweet,
               treats.toadstool),
    **_by_name(playthings.rainbow, playthings.sunshine, playthings.moon, playthings.rain_cloud,
               playthings.snowflake, playthings.daisy, playthings.tulip, playthings.rose, playthings.clover,
               playthings.shell, playthings.balloon, playthings.rocket, playthings.boat, playthings.notes,
               playthings.wand, playthings.crown, playthings.paw_print, playthings.bone, playthings.yarn),
    "heart": _friendly(props.heart(), -2),
    "star": _friendly(props.star(), 0),
    "flower": _fitted(props.flower(), 1.55, y=3),
    "bow": _fitted(props.bow(), 1.15),
    "gem": _fitted(props.gem(), 1.15, y=-4),
}


def motif(name, size=112):
    """The named motif around 0,0, fitting a square of `size`."""
    return at(0, 0, MOTIFS[name], scale=size / 112)
