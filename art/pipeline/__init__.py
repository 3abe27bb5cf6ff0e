"""Turns what the art modules declare into the files of the package. Used by build.py."""
