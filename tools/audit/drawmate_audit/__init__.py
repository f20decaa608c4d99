"""drawmate-audit: tests the games a draw tool writes for any sign of bias."""
