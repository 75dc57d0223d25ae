// The INI reading the race-file reader stands on.
