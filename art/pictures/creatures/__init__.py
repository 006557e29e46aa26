"""Creatures, bosses, eggs and the doctor."""
