# The verdict of one case of the check tests, sourced by them: giudica TAG
# ATTESO ESITO USCITA. ATTESO is the line the check had to print, exiting 1;
# empty, it had to pass silently. Counts a failure in falliti.
giudica() {
  local tag=$1 atteso=$2 esito=$3 uscita=$4
  if [ -z "$atteso" ]; then
    if [ "$esito" -ne 0 ] || [ -n "$uscita" ]; then
      printf 'FAIL: %s: doveva passare (uscita %d)\n%s\n' "$tag" "$esito" "$uscita"
      falliti=$((falliti + 1))
    else
      printf 'PASS: %s\n' "$tag"
    fi
  elif [ "$esito" -ne 1 ] || ! grep -qxF -- "$atteso" <<<"$uscita"; then
    printf 'FAIL: %s: atteso, con uscita 1:\n  %s\nottenuto (uscita %d):\n%s\n' "$tag" "$atteso" "$esito" "$uscita"
    falliti=$((falliti + 1))
  else
    printf 'PASS: %s\n' "$tag"
  fi
}
