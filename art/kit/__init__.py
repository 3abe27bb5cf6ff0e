"""The drawing kit. Art modules begin with `from kit import *`; README.md teaches it."""

from .creatures import *
from .declare import *
from .faces import *
from .finish import *
from .geometry import *
from .icons import *
from .kitten import *
from .lettering import *
from .props import *
from .motifs import *
from .palette import *
from .people import *
from .svg import *
from .widgets import *
