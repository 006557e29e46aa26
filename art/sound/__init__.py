"""The game's music and effects: their sources, and the code that turns them into MP3 files."""
